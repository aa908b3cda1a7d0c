#pragma once

// What every benchmark prints for scripts/bench.sh besides its own lines: one line per figure,
// "@cifra|figure|value|unit|comparison|target", where comparison is "<=", ">=" or "-" (a figure
// shown without a target).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace quenlap::bench {

// The figure must be at most (Hasta) or at least (Desde) the target; Informativa has none.
enum class Objetivo { Hasta, Desde, Informativa };

inline void Cifra(const char *figura, double valor, const char *unidad, Objetivo objetivo,
                  double limite = 0)
{
    const char *comparacion = objetivo == Objetivo::Hasta   ? "<="
                              : objetivo == Objetivo::Desde ? ">="
                                                            : "-";
    std::printf("@cifra|%s|%.4g|%s|%s|%.4g\n", figura, valor, unidad, comparacion, limite);
    std::fflush(stdout);
}

// Seconds of processor time this process has used. The machine that runs the benchmarks is
// shared: wall-clock time there counts the time other programs had the processor, so speeds are
// measured in processor time (on an idle machine the two agree).
inline double SegundosCpu()
{
    timespec ahora{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ahora);
    return double(ahora.tv_sec) + double(ahora.tv_nsec) / 1e9;
}

// The same for the calling thread alone.
inline double SegundosCpuHilo()
{
    timespec ahora{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ahora);
    return double(ahora.tv_sec) + double(ahora.tv_nsec) / 1e9;
}

// "--quick" among the arguments: smaller races, fewer repetitions, for a last look.
inline bool Rapido(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            return true;
    }
    return false;
}

// The first argument that is not an option, as a number, or the default.
inline int Numero(int argc, char *argv[], int porDefecto)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-')
            return std::atoi(argv[i]);
    }
    return porDefecto;
}

} // namespace quenlap::bench
