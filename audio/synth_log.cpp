/*
 * Keeps stderr logging within a per-second line budget that every thread and FluidSynth share.
 * WriteQuietLine reads the steady clock and, under one mutex, first reports how many lines were
 * dropped in seconds already over, then writes its own line if the budget allows. RouteSynthLog
 * installs that handler for each FluidSynth log level, once per process.
 */
#include "audio/synth_log.h"

#include <fluidsynth.h>

#include <chrono>
#include <cstdio>
#include <mutex>

// A new second resets the count used and moves its dropped lines into leftOutBefore_, so they are
// reported only after their second ends.
void LineBudget::Roll(std::int64_t nowMs) {
    const std::int64_t second = nowMs / 1000;
    if (second == second_) return;
    second_ = second;
    used_ = 0;
    leftOutBefore_ += leftOut_;
    leftOut_ = 0;
}

bool LineBudget::Take(std::int64_t nowMs) {
    Roll(nowMs);
    if (used_ < linesPerSecond_) {
        ++used_;
        return true;
    }
    ++leftOut_;
    return false;
}

// With 5 lines a second, 8 lines in second 10 leave 3 out; the first call in second 11 returns 3
// and clears the count.
int LineBudget::LeftOut(std::int64_t nowMs) {
    Roll(nowMs);
    const int count = leftOutBefore_;
    leftOutBefore_ = 0;
    return count;
}

namespace {
constexpr int kLinesPerSecond = 5;

std::mutex logMutex;
LineBudget budget{kLinesPerSecond};

void WriteSynthMessage(int level, const char* message, void*) {
    if (level != FLUID_DBG) WriteQuietLine("synthesiser", message);
}
}  // namespace

void WriteQuietLine(const char* source, const char* message) {
    const std::int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now().time_since_epoch())
                                 .count();
    std::lock_guard lock(logMutex);
    // The notice spends one line of the new second's budget, leaving four for messages.
    if (const int leftOut = budget.LeftOut(now); leftOut > 0 && budget.Take(now))
        std::fprintf(stderr, "quelvane: %d more messages left out\n", leftOut);
    if (budget.Take(now)) std::fprintf(stderr, "quelvane: %s: %s\n", source, message);
}

void RouteSynthLog() {
    static std::once_flag routed;
    std::call_once(routed, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, WriteSynthMessage, nullptr);
    });
}
