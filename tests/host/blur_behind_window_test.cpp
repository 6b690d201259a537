/*
 * Checks what the main window asks of the compositor by reading the window's property back from
 * the X server. Each test makes a MainWindow from given host defaults and inspects it before it is
 * destroyed. Whether a compositor is present is decided by a FakeCompositor on the stack, which
 * has to exist before the window is made. Everything runs over Qt's own X connection, so the
 * server handles the requests in the order they were sent.
 */
#include "blur_behind.h"
#include "host_defaults_fixture.h"
#include "main_window.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>

using namespace zivazivu::host;
using zivazivu::testing::HostDefaultsFile;

namespace {

// Null when the application does not run on X11, so the tests assert on it before they use it.
xcb_connection_t* connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char* name) {
    // Replies from xcb are allocated with malloc and belong to the caller, hence free as the
    // deleter.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(
            connection(),
            xcb_intern_atom(connection(), 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A compositor owns the selection "_NET_WM_CM_S0": a window of the test's own
// holds it while the object lives.
class FakeCompositor {
public:
    FakeCompositor() {
        xcb_connection_t* c = connection();
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        m_window = xcb_generate_id(c);
        // An input-only window is never drawn and needs no depth or border, but it can own a
        // selection.
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(c, m_window, atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
        // Requests wait in a buffer on the client's side until they are flushed.
        xcb_flush(c);
    }
    ~FakeCompositor() {
        // The server gives up a selection when its owner window is destroyed, so this also ends
        // the compositor's presence.
        xcb_destroy_window(connection(), m_window);
        xcb_flush(connection());
    }
    // A copy would destroy the same window a second time.
    FakeCompositor(const FakeCompositor&) = delete;
    FakeCompositor& operator=(const FakeCompositor&) = delete;

private:
    xcb_window_t m_window = XCB_NONE;
};

struct Property {
    xcb_atom_t type;
    uint8_t format;
    uint32_t length;
};

// What the X server holds for the window, as xprop would read it.
std::optional<Property> blurProperty(const QWindow& window) {
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, static_cast<xcb_window_t>(window.winId()),
                                                atom(kBlurBehindProperty),
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 16),
                               nullptr),
        &free);
    // The server answers with type None when the window has no such property, which is different
    // from a property of length 0.
    if (!reply || reply->type == XCB_NONE)
        return std::nullopt;
    return Property{reply->type, reply->format, reply->value_len};
}

std::optional<Property> propertyOfAWindowMadeWith(const QVariantMap& values) {
    // Declared before the window, so the settings outlive it.
    HostDefaultsFile defaults(values);
    MainWindow window(defaults.settings());
    window.resize(800, 500);
    window.setUp();
    // Makes the native window without showing it; the property has to be there by then.
    window.create();
    return blurProperty(window);
}

} // namespace

TEST(BlurBehind, ATranslucentWindowOverACompositorAsksItToBlurAllOfIt) {
    ASSERT_NE(connection(), nullptr);
    FakeCompositor compositor;
    const std::optional<Property> property = propertyOfAWindowMadeWith({});
    ASSERT_TRUE(property.has_value());
    EXPECT_EQ(property->type, XCB_ATOM_CARDINAL);
    EXPECT_EQ(property->format, 32);
    // An empty region is the whole window.
    EXPECT_EQ(property->length, 0u);
}

TEST(BlurBehind, NoCompositorOrADisabledBlurAsksForNothing) {
    ASSERT_NE(connection(), nullptr);
    // Runs before the fake compositor exists, so it relies on a display where no other one is
    // running.
    EXPECT_FALSE(propertyOfAWindowMadeWith({}).has_value());
    FakeCompositor compositor;
    EXPECT_FALSE(propertyOfAWindowMadeWith({{QStringLiteral("disableBlur"), true}}).has_value());
}
