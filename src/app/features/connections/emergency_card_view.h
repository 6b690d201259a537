// What the emergency card shows, read from the card object as the server
// sent it. A key of the wrong kind reads as absent.
#pragma once

#include <boost/json/object.hpp>

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

namespace zivazivu {

class EmergencyCardView {
public:
    explicit EmergencyCardView(const boost::json::object& card);

    // On unless the stored value is exactly false.
    bool switchOn(std::string_view key) const;
    // None when absent, not a string or empty.
    std::optional<QString> link() const;

    QString name() const;
    std::optional<qint64> age() const;
    std::optional<QString> bloodType() const;
    QStringList allergies() const;
    QStringList medications() const;
    QStringList conditions() const;
    // None without an "emergency_contact" object in the preview.
    std::optional<QString> contactLine() const;
    // The stored contact (top level), for the dialog: name, relation, phone.
    QStringList storedContact() const;

private:
    const boost::json::object& m_card;
    const boost::json::object& m_switches;
    const boost::json::object& m_preview;
    const boost::json::object& m_identity;
};

// The item's name, and its dose after a blank unless the name holds it.
QString medicationLine(const boost::json::object& item);

// The change that stores a contact and turns its switch on.
boost::json::object contactChange(const QString& name, const QString& relation,
                                  const QString& phone);

} // namespace zivazivu
