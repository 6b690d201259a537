// The stand-in's coded reading of a new symptom note: the first code of the
// seed's vocabulary whose stem occurs in the folded name, with attributes
// read from phrases of the name and note ("de 2 zile", "dimineața").
#pragma once

#include "standin/json_store.h"

#include <boost/json.hpp>

#include <QString>

namespace zivazivu::standin {

// Null when no code of the vocabulary matches.
boost::json::value codedReading(JsonStore& store, const QString& name, const QString& note);

} // namespace zivazivu::standin
