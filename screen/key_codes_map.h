#pragma once
// The viewer sends Windows virtual-key codes; the host's input thread works in the Mac layout's key codes,
// which the platform's injector turns into its own keys.
#include <cstdint>

namespace keyboard {

// Marks a virtual key with no key of its own.
constexpr uint32_t kNoKey = 0xFFFFFFFF;
constexpr int kKeyCodesRows = 167;

// { virtual-key code, key code or kNoKey, function-key or character code }, then a row of zeros. Where a
// virtual key has two rows the earlier wins.
extern const uint32_t kKeyCodesMap[kKeyCodesRows + 1][3];

// The key code of the first row for `vk`; -1 when no row has it or that row has no key.
int mapWindowsVKToMacOSKeyCode(int vk);

}  // namespace keyboard
