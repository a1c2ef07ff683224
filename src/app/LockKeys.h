#pragma once
// Whether Caps Lock and Num Lock are on, as the keyboard's lock state holds them (the window
// system sends no event when they change while another window has the focus).

#include <optional>

struct LockKeyState {
  bool capsLock = false;
  bool numLock = false;
};

// Nothing where the display gives no access to the keyboard state.
std::optional<LockKeyState> ReadLockKeys();
