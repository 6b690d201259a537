// The fonts of the first screens' texts, kept in the cache folder from one
// start to the next. Font engines are kept per thread, so the thread that
// renders makes one again for every font its first frame of a screen draws
// (a fontconfig match and a face each, about a millisecond), while the GUI
// thread waits for that frame. The next start makes them on that thread
// between its frames, while the GUI thread makes the root and the screen,
// and on the GUI thread while the root's files load on the loading thread.
#pragma once

#include <QCoroTask>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWindow;

namespace zivazivu::KeptFonts {

// Fonts read back at most, over every screen.
inline constexpr qsizetype kMost = 64;

// The folder the lists are kept in, under the user's cache folder.
QString folder();

// The fonts of the texts under `screen`, described, each once. Read while
// the GUI thread waits for a frame, they are the fonts it makes nodes with:
// hidden texts' too, as Qt 6.4 makes every item's node.
QStringList fontsOf(const QQuickItem& screen);

// Keeps `fonts` as the list of the screen `name`, replacing its earlier one;
// on any thread.
void keep(const QString& name, const QStringList& fonts);

// Every kept screen's fonts, each once; unreadable lines are left out.
QList<QFont> read();
// The screen `name`'s fonts alone.
QList<QFont> read(const QString& name);

// Makes the engines of `fonts` on the calling thread, one font an event-loop
// turn, so that what other threads ask of it meanwhile waits for one font
// at most.
QCoro::Task<void> prepareHere(QList<QFont> fonts);

// From `window`'s first frame, makes the engines of the kept fonts on its
// thread that renders, one font a job so that a frame asked for meanwhile
// waits for one at most.
void prepareOn(QQuickWindow& window);

} // namespace zivazivu::KeptFonts
