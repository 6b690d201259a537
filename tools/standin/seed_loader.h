// The demo family's store as the seed files describe it, moved to a day.
//
// The files are JSON objects whose members are the store's collections.
// "anchor_day" names the day they were written around; every date in them
// moves by the days from it to the day asked for. An object
// {"$include": "fhir/x.json", ...} stands for the object of that file (a
// published record kept as it was published), with the other members set
// over it. In a list, {"$include_entries": "fhir/b.json", ...} stands for
// the resources of that bundle's entries, each with the other members set
// over it.
#pragma once

#include "standin/json_store.h"

#include <QByteArray>
#include <QDate>

#include <set>
#include <stdexcept>
#include <string>

namespace zivazivu::standin {

class SeedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Seed {
    JsonStore store;
    QDate anchorDay;
    // Of the files read, to tell a kept store of another seed.
    QByteArray fingerprint;
    // The "id" of every object of the seed, serialized.
    std::set<std::string> ids;
};

// Throws SeedError naming the file and the reason: it cannot be read or
// parsed, is no object, has a collection the stand-in does not know or that
// another file already has, or a date that does not read.
Seed loadSeed(const QString& seedDir, const QStringList& files, const QDate& day);

// The collections a seed file may hold.
const std::set<std::string>& seedCollections();

} // namespace zivazivu::standin
