// The one application-wide notice (the snack bar) for transient messages.
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

class QJSEngine;
class QQmlEngine;

namespace zivazivu {

class AppNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The height at the window's bottom that the screen on show keeps for
    // its own controls (the chat's composer): the notice shows above it, so
    // that it takes no click meant for them.
    Q_PROPERTY(double clearance READ clearance WRITE setClearance NOTIFY clearanceChanged)
public:
    enum class Tone { Neutral, Warning, Error };
    Q_ENUM(Tone)

    static AppNotice& instance();
    // The QML singleton is the process-wide one; engines do not own it.
    static AppNotice* create(QQmlEngine*, QJSEngine*);

    // The default duration is the snack bar's own, 4 s.
    void show(const QString& text, Tone tone = Tone::Neutral, int durationMs = 4000);
    // A part of the interface could not be built: the reason goes to the
    // log, the user reads that it could not be opened.
    Q_INVOKABLE void partFailed(const QString& reason);

    double clearance() const { return m_clearance; }
    void setClearance(double clearance);

Q_SIGNALS:
    // `tone` is a Tone.
    void shown(const QString& text, int tone, int durationMs);
    void clearanceChanged();

private:
    AppNotice() = default;

    double m_clearance = 0;
};

} // namespace zivazivu
