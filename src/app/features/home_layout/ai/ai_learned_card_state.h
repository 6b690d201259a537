// The learned card's lines, ring and fact, read once from the server's
// figures.
#pragma once

#include "models/ai_home_cards.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

// Holds the server's figures together with the texts made from them in the constructor, and gives
// both to QML as constants. There is no setter and no change signal, so new figures or another
// language call for a new object. The fact's getters go through a pointer into the object's own
// data and fall back to false or an empty string when there is no fact.
class AiLearnedCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by aiHomeBlock's creator")
    Q_PROPERTY(double fraction READ fraction CONSTANT)
    Q_PROPERTY(QString firstLine READ firstLine CONSTANT)
    Q_PROPERTY(QString secondLine READ secondLine CONSTANT)
    Q_PROPERTY(bool secondIsHint READ secondIsHint CONSTANT)
    Q_PROPERTY(QString thirdLine READ thirdLine CONSTANT)
    Q_PROPERTY(bool hasFact READ hasFact CONSTANT)
    Q_PROPERTY(bool factIsNew READ factIsNew CONSTANT)
    Q_PROPERTY(QString factKind READ factKind CONSTANT)
    Q_PROPERTY(QString factText READ factText CONSTANT)
public:
    explicit AiLearnedCardState(AiLearnedData data, QObject* parent = nullptr);

    // Whole percent to a fraction: 45 gives 0.45. Nothing is clamped here; ringSweep holds the
    // limits for the arc.
    double fraction() const { return static_cast<double>(m_data.percent) / 100; }
    QString firstLine() const { return m_first; }
    QString secondLine() const { return m_second; }
    bool secondIsHint() const { return m_secondIsHint; }
    // Empty when there is no third line.
    QString thirdLine() const { return m_third; }
    bool hasFact() const { return m_fact != nullptr; }
    bool factIsNew() const { return m_fact && m_fact->isNew; }
    QString factKind() const { return m_fact ? m_fact->kind : QString(); }
    QString factText() const { return m_factText; }

private:
    // Has to stay declared before m_fact, whose initialiser reads it.
    AiLearnedData m_data;
    // Points into m_data.facts, so m_data must not be changed after construction.
    const AiFact* m_fact = nullptr;
    QString m_first;
    QString m_second;
    bool m_secondIsHint = false;
    QString m_third;
    QString m_factText;
};

} // namespace zivazivu
