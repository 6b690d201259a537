/*
 * Checks how the person models read server JSON: each test parses a literal and then compares
 * fields or expects a TypeFailure.
 */
#include "models/person_invite.h"
#include "models/profile_summary.h"

#include "services/model_test_util.h"

#include <gtest/gtest.h>

using namespace zivazivu;
using zivazivu::testing::object;

TEST(PeopleModels, ASummaryKeepsOnlyTheHealthStatusButChecksTheCounts) {
    const auto summary = ProfileSummary::fromJson(
        object(R"({"profile_id": 101, "health_status": "attention", "medications_active": 2})"));
    EXPECT_EQ(summary.profileId, 101);
    EXPECT_EQ(summary.healthStatus, "attention");
    // A count sent as the text "3" fails the whole summary; numbers in quotes are not converted.
    EXPECT_THROW(ProfileSummary::fromJson(object(R"({"profile_id": 101, "symptoms_7d": "3"})")),
                 TypeFailure);
    EXPECT_THROW(ProfileSummary::fromJson(object(R"({"health_status": "ok"})")), TypeFailure);
}

TEST(PeopleModels, AnEmptyInviteIsReadableAndAnEmptyPreviewIsNot) {
    const auto invite = PersonInvite::fromJson(object("{}"));
    EXPECT_EQ(invite.code, "");
    EXPECT_EQ(invite.qr, "");
    EXPECT_EQ(invite.ttlSeconds, 600);
    // The preview has no fallback for a missing profile_id, while the invite above falls back to
    // empty texts and 600 seconds.
    EXPECT_THROW(InvitePreview::fromJson(object("{}")), TypeFailure);
    const auto preview = InvitePreview::fromJson(object(
        R"({"profile_id": 102, "display_name": "Ioana", "home_name": "Ana Popescu", "age": 8})"));
    EXPECT_EQ(preview.homeName, "Ana Popescu");
    EXPECT_THROW(InvitePreview::fromJson(object(R"({"profile_id": 1, "age": "8"})")), TypeFailure);
}
