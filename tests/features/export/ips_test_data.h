// Bundles for the IPS tests: the published examples, and small ones written
// as JSON text.
#pragma once

#include "services/json_test_util.h"
#include "support/fixtures_dir.h"

#include <boost/json.hpp>

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace zivazivu::testing {

// The name is relative to the fhir/ips/ folder of the fixtures.
inline QString ipsFixturePath(const char* name) {
    return fixturePath(QStringLiteral("fhir/ips/") + QLatin1StringView(name));
}

inline boost::json::object ipsFixture(const char* name) {
    QFile file(ipsFixturePath(name));
    // ASSERT_TRUE can't be used in a function that returns a value, so a file that won't open is
    // reported and its empty content still goes to the parser.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = file.readAll();
    return jsonObject(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Adding a name here puts that bundle through the section count test.
inline const char* const kIpsFixtures[] = {"Bundle-IPS-examples-Bundle-01.json",
                                           "bundle-minimal.json",
                                           "bundle-no-info-required-sections.json"};

} // namespace zivazivu::testing
