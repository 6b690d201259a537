// Which other person of the account a chat message names, by first name
// and its Romanian case endings, so the chat can offer to switch first.
#pragma once

#include "models/patient_profile.h"

#include <QList>
#include <QString>

#include <optional>

namespace zivazivu {

// Lower case with the Romanian and common Latin diacritics dropped, one
// code unit at a time.
QString foldForMention(const QString& text);

// The one person other than `currentId` that the message names; none when
// it names nobody, the current person, or two or more others.
std::optional<PatientProfile> mentionedPerson(const QString& text,
                                              const QList<PatientProfile>& people,
                                              std::optional<qint64> currentId);

} // namespace zivazivu
