#include "app/window_system.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>

struct wl_proxy;

namespace vostramelid {

namespace {

bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Sends xdg_toplevel.unset_maximized for a window. Qt has no call for it: it
// sends only what differs from the state the compositor last confirmed, and
// the compositor has not yet seen the maximise request. Both libraries are
// already loaded by the wayland platform plugin; if anything is missing this
// sends nothing.
void SendUnsetMaximized(QWindow* window) {
  using NativeResource = void* (*)(QPlatformNativeInterface*, const QByteArray&, QWindow*);
  using Marshal = wl_proxy* (*)(wl_proxy*, std::uint32_t, const void*, std::uint32_t, std::uint32_t, ...);
  using Version = std::uint32_t (*)(wl_proxy*);
  struct Calls {
    NativeResource resource = nullptr;
    Marshal marshal = nullptr;
    Version version = nullptr;
  };
  static const Calls calls = [] {
    Calls found;
    // QtWaylandClient::QWaylandNativeInterface::nativeResourceForWindow, the
    // platform's answer to QPlatformNativeInterface::nativeResourceForWindow.
    if (void* qt = dlopen("libQt6WaylandClient.so.6", RTLD_LAZY | RTLD_NOLOAD)) {
      found.resource = reinterpret_cast<NativeResource>(dlsym(
          qt, "_ZN15QtWaylandClient23QWaylandNativeInterface23nativeResourceForWindowERK10QByteArrayP7QWindow"));
    }
    if (void* wayland = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD)) {
      found.marshal = reinterpret_cast<Marshal>(dlsym(wayland, "wl_proxy_marshal_flags"));
      found.version = reinterpret_cast<Version>(dlsym(wayland, "wl_proxy_get_version"));
    }
    return found;
  }();
  if (!calls.resource || !calls.marshal || !calls.version) return;
  auto* toplevel = static_cast<wl_proxy*>(
      calls.resource(QGuiApplication::platformNativeInterface(), QByteArrayLiteral("xdg_toplevel"), window));
  if (!toplevel) return;
  constexpr std::uint32_t kUnsetMaximized = 10;  // the request's opcode in xdg-shell
  calls.marshal(toplevel, kUnsetMaximized, nullptr, calls.version(toplevel), 0);
}

}  // namespace

void ChooseWindowSystem() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")) return;
  // Where only X is there Qt picks it by itself. In a Wayland session it would
  // pick Wayland first: turn the order round, keeping Wayland for when the X
  // server cannot be reached after all.
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland") return;
  qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void ReleaseHiddenWindow(QWidget& window) {
  if (window.isVisible() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  if (QWindow* handle = window.windowHandle()) handle->destroy();
}

void KeepFixedSizeWhenMaximised(QWidget& window) {
  if (!OnWayland()) return;
  window.winId();  // makes the windowHandle() that the request goes through
  QWindow* handle = window.windowHandle();
  // QWindow::setWindowStates has sent the request but not yet flushed it when
  // it emits windowStateChanged: the take-back goes out right behind it, and
  // the compositor, seeing both at once, configures nothing.
  QObject::connect(handle, &QWindow::windowStateChanged, &window, [&window, handle](Qt::WindowState state) {
    if (state != Qt::WindowMaximized || window.minimumSize() != window.maximumSize()) return;
    SendUnsetMaximized(handle);
    handle->setWindowStates(handle->windowStates() & ~Qt::WindowMaximized);
  });
}

}  // namespace vostramelid
