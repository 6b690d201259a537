// The Arabic catalogue's counts, argument order and fixed texts: every count
// takes the form of its last two digits, and arguments go in where Arabic
// word order puts them, with no direction mark added.
#include "text_cases.h"

#include <QVariant>

using namespace zivazivu;
using namespace zivazivu::testing;

namespace {

class ArabicText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ArabicText, IsWrittenAsFixed) {
    expectText("ar", GetParam());
}

const TextCase arabicCases[] = {
    // Exact 0, 1 and 2 first, then few for 3 to 10, many for 11 to 99 and
    // other for 0 to 2 of each hundred; a negative count reads its last two
    // digits as 0 to 99, so -1 is a many count.
    counted("plDays_0", &AppLocalizations::plDays, 0, "0 يوم"),
    counted("plDays_1", &AppLocalizations::plDays, 1, "يوم واحد"),
    counted("plDays_2", &AppLocalizations::plDays, 2, "يومان"),
    counted("plDays_3", &AppLocalizations::plDays, 3, "3 أيام"),
    counted("plDays_10", &AppLocalizations::plDays, 10, "10 أيام"),
    counted("plDays_11", &AppLocalizations::plDays, 11, "11 يومًا"),
    counted("plDays_99", &AppLocalizations::plDays, 99, "99 يومًا"),
    counted("plDays_100", &AppLocalizations::plDays, 100, "100 يوم"),
    counted("plDays_101", &AppLocalizations::plDays, 101, "101 يوم"),
    counted("plDays_102", &AppLocalizations::plDays, 102, "102 يوم"),
    counted("plDays_103", &AppLocalizations::plDays, 103, "103 أيام"),
    counted("plDays_111", &AppLocalizations::plDays, 111, "111 يومًا"),
    counted("plDays_minus1", &AppLocalizations::plDays, -1, "-1 يومًا"),
    // A worded zero form without the digit.
    counted("pgKicksCount_0", &AppLocalizations::pgKicksCount, 0, "لا حركات"),
    counted("pgKicksCount_1", &AppLocalizations::pgKicksCount, 1, "حركة واحدة"),
    counted("pgKicksCount_2", &AppLocalizations::pgKicksCount, 2, "حركتان"),
    counted("pgKicksCount_5", &AppLocalizations::pgKicksCount, 5, "5 حركات"),
    counted("pgKicksCount_11", &AppLocalizations::pgKicksCount, 11, "11 حركة"),
    counted("pgKicksCount_minus1", &AppLocalizations::pgKicksCount, -1, "-1 حركة"),
    // Zero, 11 to 99 and 101 keep the noun singular after the number.
    counted("lrPages_0", &AppLocalizations::lrPages, 0, "0 صفحة"),
    counted("lrPages_2", &AppLocalizations::lrPages, 2, "صفحتان"),
    counted("lrPages_11", &AppLocalizations::lrPages, 11, "11 صفحة"),
    counted("lrPages_minus1", &AppLocalizations::lrPages, -1, "-1 صفحة"),
    // Worded zero, one and two forms.
    counted("ecViews_0", &AppLocalizations::ecViews, 0, "لم تُفتح بعد."),
    counted("ecViews_1", &AppLocalizations::ecViews, 1, "فُتحت مرة واحدة."),
    counted("ecViews_2", &AppLocalizations::ecViews, 2, "فُتحت مرتين."),
    counted("ecViews_3", &AppLocalizations::ecViews, 3, "فُتحت 3 مرات."),
    counted("ecViews_minus1", &AppLocalizations::ecViews, -1, "فُتحت -1 مرة."),
    counted("swDays_1", &AppLocalizations::swDays, 1, "يوم واحد"),
    counted("swDays_2", &AppLocalizations::swDays, 2, "يومان"),
    counted("swDays_3", &AppLocalizations::swDays, 3, "3 أيام"),
    counted("swDays_minus1", &AppLocalizations::swDays, -1, "-1 يومًا"),
    counted("swSinceDays_0", &AppLocalizations::swSinceDays, 0, "منذ 0 يوم"),
    counted("swSinceDays_2", &AppLocalizations::swSinceDays, 2, "منذ يومين"),
    counted("ecAge_40", &AppLocalizations::ecAge, 40, "العمر: 40 سنة"),
    counted("plRecordsAdded_3", &AppLocalizations::plRecordsAdded, 3, "أُضيفت 3 سجلات إلى الملف"),
    // Arguments where Arabic word order puts them.
    {"msP1UnitFataDeP2",
     [](const AppLocalizations& t) {
         return t.msP1UnitFataDeP2(u"-1.2"_qs, u"3 ديسمبر"_qs, u"10 ديسمبر"_qs, u"كغ"_qs);
     },
     "-1.2 كغ مقارنةً بـ 3 ديسمبر · 10 ديسمبر"},
    {"ipShareDinFiecarePlataAi",
     [](const AppLocalizations& t) {
         return t.ipShareDinFiecarePlataAi(u"100 €"_qs, u"20 €"_qs, u"10"_qs);
     },
     "10% من كل دفعة · دفعت 100 € · حُوّل بالفعل إلى المؤسسات 20 €"},
    {"ipIntentiaTaDeADona",
     [](const AppLocalizations& t) { return t.ipIntentiaTaDeADona(QVariant(417), u"50 €"_qs); },
     "سُجّلت نيتك التبرّع بـ 50 € بالمرجع 417. قناة الدفع قيد الإعداد؛ ستظهر التعليمات في رابط "
     "المتابعة."},
    {"rpRaportValabilLaDataGenerarii",
     [](const AppLocalizations& t) {
         return t.rpRaportValabilLaDataGenerarii(u"ZX12"_qs, u"15 ديسمبر 2026"_qs);
     },
     "التقرير صالح في تاريخ إنشائه (15 ديسمبر 2026) · الرمز ZX12."},
    {"hqProgress", [](const AppLocalizations& t) { return t.hqProgress(3, 5); }, "السؤال 3 من 5"},
    {"ccCelMultP1FisierePe",
     [](const AppLocalizations& t) { return t.ccCelMultP1FisierePe(u"7"_qs); },
     "7 ملفات كحد أقصى لكل رسالة."},
    {"fshLinkedBody",
     [](const AppLocalizations& t) { return t.fshLinkedBody(u"Ioana"_qs, u"Matei"_qs); },
     "أنت وIoana تريان البيانات نفسها الخاصة بـ Matei وتضيفان إليها."},
    {"slcLinkulNuVaMaiFunctionaFor",
     [](const AppLocalizations& t) {
         return t.slcLinkulNuVaMaiFunctiona(t.slcPentruP1(u"د. مارفينو"_qs));
     },
     "سيتوقف الرابط الخاص بـ د. مارفينو عن العمل فورًا."},
    {"slcLinkulNuVaMaiFunctionaEmpty",
     [](const AppLocalizations& t) { return t.slcLinkulNuVaMaiFunctiona(QString()); },
     "سيتوقف الرابط عن العمل فورًا."},
    // An empty argument leaves its pieces side by side; Latin letters and
    // digits go in unmarked; an argument with an override goes in isolated.
    {"slqYourAnswerEmpty", [](const AppLocalizations& t) { return t.slqYourAnswer(QString()); },
     "الليلة الماضية: "},
    {"tlDeleteTitleEmpty", [](const AppLocalizations& t) { return t.tlDeleteTitle(QString()); },
     "هل تحذف «»؟"},
    {"tlDeleteTitleLatin",
     [](const AppLocalizations& t) { return t.tlDeleteTitle(u"Metformin 500"_qs); },
     "هل تحذف «Metformin 500»؟"},
    {"tlDeleteTitleOverride",
     [](const AppLocalizations& t) { return t.tlDeleteTitle(u"\u202Eevil"_qs); },
     "هل تحذف «\u2068\u202Eevil\u2069»؟"},
    // Texts quoted word for word: edge spaces, the line break, the one mark.
    {"imLabCrp", [](const AppLocalizations& t) { return t.imLabCrp(); },
     "البروتين المتفاعل C \u200F(CRP)"},
    {"fcDozeAzi", [](const AppLocalizations& t) { return t.fcDozeAzi(); }, "  جرعات اليوم"},
    {"lpDosarulTauMedicalMereuCu",
     [](const AppLocalizations& t) { return t.lpDosarulTauMedicalMereuCu(); },
     "ملفك الطبي،\nمعك دائمًا."},
    {"srpPentru", [](const AppLocalizations& t) { return t.srpPentru(); }, "لـ: "},
    {"fhsSi", [](const AppLocalizations& t) { return t.fhsSi(); }, " و"},
    {"tlLegendSeverity", [](const AppLocalizations& t) { return t.tlLegendSeverity(); },
     "خفيف ← شديد"},
    {"btSkip", [](const AppLocalizations& t) { return t.btSkip(); }, "تخطٍّ"},
    {"hdGroupBody", [](const AppLocalizations& t) { return t.hdGroupBody(); }, "الجسم"},
    {"commonAnuleaza", [](const AppLocalizations& t) { return t.commonAnuleaza(); }, "إلغاء"},
    {"mr1Doza", [](const AppLocalizations& t) { return t.mr1Doza(); }, "جرعة واحدة"},
    {"continue", [](const AppLocalizations& t) { return t.continue_(); }, "متابعة"},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, ArabicText, ::testing::ValuesIn(arabicCases), caseName);

TEST(ArabicCatalogue, AnswersForEveryRegion) {
    for (const char* name : {"ar", "ar_EG", "ar_SA", "ar_MA"}) {
        const auto catalogue = localizationsFor(QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(catalogue->catalogueLocale(), QStringLiteral("ar")) << name;
        EXPECT_EQ(catalogue->home().toStdString(), "الرئيسية") << name;
    }
}

} // namespace
