// The demo's medicines register: some forty products a scan's reading is
// checked against, as the national register answers for a name.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zivazivu::standin {

struct RegisterProduct {
    const char* name;
    const char* strength;
    const char* form;
    const char* dci;
    const char* code;
    // "medication", "supplement" or "infant_formula".
    const char* kind;
    const char* purpose;
};

const std::vector<RegisterProduct>& registerProducts();

struct RegisterMatch {
    // The register's product: exact, or a near miss of the read name.
    std::optional<RegisterProduct> product;
    bool corrected = false;
    // For a name the register does not hold: the closest names, at most 5.
    QStringList alternatives;
};

// Looks up the name as read from a box.
RegisterMatch matchRegister(const QString& readName);
// Letters and digits only, lower case, without diacritics.
QString foldedName(const QString& text);

} // namespace zivazivu::standin
