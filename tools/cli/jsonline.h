#pragma once

#include "model/racejson.h"

namespace cli {

using quenlap::JsonObject;
using quenlap::jsonString;

// The object compact on one line of standard output, flushed: the form every streamed event takes.
void printJsonLine(const JsonObject &line);

} // namespace cli
