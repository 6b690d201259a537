// What the demo's clients write, kept in one file between runs: the whole
// store, the day its seed was moved to and the seed's fingerprint; the
// files they upload lie in "<file>.media" beside it.
#pragma once

#include "standin/seed_loader.h"

#include <QString>

namespace zivazivu::standin {

class KeptStore {
public:
    // No path: nothing is kept.
    explicit KeptStore(QString path);

    // The store to serve: the kept one when there is one of this seed, with
    // the seed's own entries moved on to the seed's day (what clients wrote
    // keeps its dates); else the seed's store. A kept store of another seed
    // is set aside as "<file>.old". Throws SeedError when the file does not
    // read.
    JsonStore restore(Seed seed, const QDate& day);
    // Throws std::runtime_error when the file cannot be written.
    void save(const JsonStore& store) const;
    // Where uploaded files are kept; empty when nothing is kept.
    QString uploadsFolder() const;

private:
    QString m_path;
    QByteArray m_fingerprint;
    QDate m_day;
};

} // namespace zivazivu::standin
