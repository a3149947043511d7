// The connection to the X display that Qt holds, for the few requests the windows make of
// their own (window manager hints, direct puts, pointer queries).
#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace kw::ui {

// Null when the program does not run on X (or has no application yet).
inline xcb_connection_t* X11Connection() {
    if (qGuiApp == nullptr) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace kw::ui
