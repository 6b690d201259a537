// The entry of the application library. The host calls it once its window,
// platform layers and native channel are in place; from then on the two meet
// only through the channel.
#pragma once

class QQmlEngine;
class QQuickItem;

namespace zivazivu {

class MethodMessenger;

// Builds the interface's root item as a child of `contentItem`, sized to it.
// Returns the root, owned by `contentItem`; null when the root failed to load
// (the reason is logged).
QQuickItem* appMain(QQmlEngine& engine, QQuickItem& contentItem, MethodMessenger& messenger);

// Gives the shell the pages of every feature (appMain does it first).
void registerShellPages();

} // namespace zivazivu
