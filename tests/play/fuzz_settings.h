#pragma once

#include <cstdint>
#include <cstdlib>

/// A fuzz run's setting from the environment (QUELVANE_FUZZ_SEED, QUELVANE_FUZZ_COUNT), so
/// that another run can be asked for without building again; `fallback` when unset.
inline std::uint32_t FuzzSetting(const char* name, std::uint32_t fallback) {
    const char* text = std::getenv(name);
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}
