/*
 * Writes a JSON object as one compact, flushed line of standard output.
 */
#include "jsonline.h"

#include <cstdio>

namespace cli {

void printJsonLine(const JsonObject &line)
{
    const QByteArray bytes = line.compact().toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace cli
