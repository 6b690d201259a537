// The person chooser: the people to show, which one is selected, the
// heading and the continue button, continuing as the selected person
// (at most once per screen) and signing out from the gate.
#pragma once

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

namespace zivazivu {

class ActiveProfileState;
class AddProfileSheetState;
struct PatientProfile;

class ProfileEntryScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool gate MEMBER m_gate NOTIFY changed)
    // A person was chosen earlier in this run: the gate goes straight on.
    Q_PROPERTY(bool alreadyChosen READ alreadyChosen CONSTANT)
    Q_PROPERTY(QVariantList people READ people NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString subheading READ subheading NOTIFY changed)
    Q_PROPERTY(QString continueLabel READ continueLabel NOTIFY changed)
    Q_PROPERTY(bool continueEnabled READ continueEnabled NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY changed)
    // The selected person's share code, outside the gate and for the
    // account's own people: its label (empty: none) and whom it shares.
    Q_PROPERTY(QString shareLabel READ shareLabel NOTIFY changed)
    Q_PROPERTY(int sharePersonId READ sharePersonId NOTIFY changed)

public:
    explicit ProfileEntryScreenState(QObject* parent = nullptr);
    // A null state means the shared instance.
    ProfileEntryScreenState(ActiveProfileState* state, QObject* parent);

    bool alreadyChosen() const;
    QVariantList people() const;
    int count() const;
    bool loading() const;
    bool failed() const;
    int selectedIndex() const;
    void setSelectedIndex(int index);
    QString heading() const;
    QString subheading() const;
    QString continueLabel() const;
    bool continueEnabled() const;
    bool busy() const { return m_busy; }
    bool signingOut() const { return m_signingOut; }
    QString shareLabel() const;
    int sharePersonId() const;

    // The screen is shown: the people load (the gate's load is already
    // under way, so only the "/family" page forces one).
    Q_INVOKABLE void start();
    Q_INVOKABLE void retry();
    // `index`: the carousel's centred person, or -1 from a badge or button.
    Q_INVOKABLE void continueWith(int index);
    // The enter animation has run.
    Q_INVOKABLE void finishEnter();
    Q_INVOKABLE void useAnotherAccount();
    Q_INVOKABLE void takeCreated(AddProfileSheetState* sheet);
    Q_INVOKABLE void takeJoined(qint64 personId);

Q_SIGNALS:
    void changed();
    void animateCarouselTo(int index);
    void jumpCarouselTo(int index);
    // Continuing started: the view plays the enter animation.
    void entering();
    void entered();

private:
    void onState();
    void alignToPreferred();
    void selectById(qint64 id);
    QString firstName() const;
    std::optional<PatientProfile> shareable() const;

    ActiveProfileState& m_state;
    bool m_gate = false;
    std::optional<qint64> m_selectedId;
    QList<qint64> m_seenIds;
    bool m_busy = false;
    bool m_signingOut = false;
};

} // namespace zivazivu
