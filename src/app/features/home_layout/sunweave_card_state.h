// What the insight card shows, built once from its layout entry's data.
#pragma once

#include <boost/json/object.hpp>

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zivazivu {

class SunweaveCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the home page from the layout entry's data.")
    // False when the first signal cannot be read: the card takes no space.
    Q_PROPERTY(bool shown READ shown CONSTANT)
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QColor tone READ tone CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString question READ question CONSTANT)
    // {label, value, kind, line, series, highlight, low, high} per tile.
    Q_PROPERTY(QVariantList tiles READ tiles CONSTANT)

public:
    SunweaveCardState(const boost::json::object& data, QObject* parent = nullptr);

    bool shown() const { return m_shown; }
    QString heading() const { return m_heading; }
    QColor tone() const { return m_tone; }
    QString title() const { return m_title; }
    QString question() const { return m_question; }
    QString promptKey() const { return m_promptKey; }
    QVariantList tiles() const { return m_tiles; }

private:
    bool m_shown = false;
    QString m_heading;
    QColor m_tone;
    QString m_title;
    QString m_question;
    QString m_promptKey;
    QVariantList m_tiles;
};

} // namespace zivazivu
