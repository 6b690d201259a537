// The International Patient Summary read as printable tables: one table per
// section of the bundle's Composition, and the patient line of the heading.
#pragma once

#include <boost/json.hpp>

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zivazivu {

struct IpsSectionRows {
    QString title;
    QStringList headers; // four
    std::vector<std::array<QString, 4>> rows;
};

// Elements of the wrong JSON type fail with TypeFailure; missing ones and
// references that resolve to nothing give empty cells and skipped rows.
std::vector<IpsSectionRows> ipsSections(const boost::json::object& bundle);

// "Name Given Family, born 1980-02-01"; empty without a Patient.
QString ipsPatientLine(const boost::json::object& bundle);

namespace ips {

// Cell texts of FHIR elements; a null element or resource is absent.
QString text(const boost::json::object* element);
QString code(const boost::json::object* element);
QString when(const boost::json::object& resource);
QString value(const boost::json::object& observation);

} // namespace ips
} // namespace zivazivu
