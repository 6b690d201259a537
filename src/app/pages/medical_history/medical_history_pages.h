#pragma once

namespace zivazivu {

// The record's page of the desktop shell, "/medical-history".
void registerMedicalHistoryPages();

} // namespace zivazivu
