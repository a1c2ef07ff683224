#include "app/LockKeys.h"

#include <QGuiApplication>

// The X headers come last: their macros (None, Bool, Status) would break Qt's headers.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

std::optional<LockKeyState> ReadLockKeys() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return std::nullopt;
  XkbStateRec state;
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return std::nullopt;
  const unsigned numLockMask = XkbKeysymToModifiers(display, XK_Num_Lock);
  LockKeyState keys;
  keys.capsLock = (state.locked_mods & LockMask) != 0;
  keys.numLock = numLockMask != 0 && (state.locked_mods & numLockMask) != 0;
  return keys;
}
