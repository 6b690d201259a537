// Keys pressed in a flurry, each within the keyboard's input interval of the
// one before, are typing or stray presses rather than a choice. Watching
// while a destructive question is open, this tells whether the key being
// handled came on its own, after a beat, or as the tail of such a flurry,
// which may have begun on the page beneath: the question's opening counts
// as the key before the first.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class KeyPace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool watching READ watching WRITE setWatching NOTIFY watchingChanged)

public:
    explicit KeyPace(QObject* parent = nullptr);
    ~KeyPace() override;

    bool watching() const { return m_watching; }
    void setWatching(bool watching);

    // True while the input being handled is a key pressed within the
    // keyboard input interval of the key before it, or of the start of the
    // watch; false for a pointer's press and when not watching.
    Q_INVOKABLE bool strayKey() const;

Q_SIGNALS:
    void watchingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_watching = false;
    bool m_byKey = false;
    QDateTime m_previous;
    QDateTime m_latest;
};

} // namespace zivazivu
