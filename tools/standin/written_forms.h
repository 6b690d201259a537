// Days and numbers in an answer's prose, written as the caller's language
// writes them (ICU's CLDR data). What a program reads (a proposal's payload,
// a stored reading) keeps its ISO date and its plain number.
#pragma once

#include <boost/json.hpp>

#include <QString>

#include <memory>

namespace zivazivu::standin {

class WrittenForms {
public:
    // A language code as an account keeps it ("de", "pt-BR"); Romanian for
    // none, as the demo family writes.
    explicit WrittenForms(const QString& language);
    ~WrittenForms();
    WrittenForms(WrittenForms&&) noexcept;

    // "2026-09-18" (or a date-time, read by its day) as "18. September 2026";
    // a text that is no day stays as it is.
    QString day(const QString& iso) const;
    // A UTC date-time ("2026-12-22T08:00:00Z") as its long day and its
    // hours and minutes in UTC.
    QString utcDateTime(const QString& iso) const;
    // "2.32" as "2,32"; a text that is no number stays as it is.
    QString number(const QString& plain) const;

private:
    struct Formats;
    std::unique_ptr<Formats> m_formats;
};

// Writes every member "<key>_forms" (a list of {"day": ISO day} or
// {"number": n}), at any depth, into the placeholders "{0}", "{1}", … of the
// text "<key>" beside it, and drops the list: what the seed wrote once reads
// in every language, and its days move with the seed's.
void writeForms(boost::json::value& json, const WrittenForms& forms);

} // namespace zivazivu::standin
