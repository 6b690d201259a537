/*
 * Builds a range of QML components in a real engine and scans their source text, so that a missing
 * property, a runtime warning, a text read as markup, a literal colour or an untranslated string
 * fails a test named after its file. The fixture takes one resource URL as its parameter, and the
 * instantiation at the end runs the tests for the URLs in kQmlFiles. For the creation test,
 * initialProperties looks up the bare file name and answers with the values that component
 * requires, mostly made by running small JSON or struct samples through the application's own view
 * functions. The state objects it hands over belong to a control, to the engine or to the test,
 * and must outlive the component that binds to them. The finished object tree is then walked by
 * collectTexts, popups included, and markupTexts picks out the texts that are not plain. The other
 * tests don't create anything: they match regular expressions against the file's text.
 */
#include "pages/personal_info_page_state.h"
#include "pages/symptoms_page_state.h"
#include "qml_files.h"
#include "qml_plugins.h"

#include "ai/chat/ai_chat_screen_state.h"
#include "ai/chat/chat_views.h"
#include "features/activity/activity_views.h"
#include "features/blood_type/blood_drop_geometry.h"
#include "features/calendar/event_views.h"
#include "features/connections/emergency_card_screen_state.h"
#include "features/home_layout/ai/ai_learned_card_state.h"
#include "features/home_layout/ai/ai_links_card_state.h"
#include "features/home_layout/ai/ai_question_card_state.h"
#include "features/home_layout/dose_checklist_state.h"
#include "features/home_layout/home_arrangement.h"
#include "features/home_layout/home_entry_views.h"
#include "features/home_layout/sunweave_card_state.h"
#include "features/home_stats/assistant_home_card.h"
#include "features/home_stats/home_stat_cards.h"
#include "features/immunity/immunity_views.h"
#include "features/medical_history/lab_entry_form.h"
#include "features/medical_history/lab_report_views.h"
#include "features/medications/med_views.h"
#include "features/medications/medication_add_sheet_state.h"
#include "features/medications/medications_home_model.h"
#include "features/medications/medications_screen_state.h"
#include "features/nutrition/nutrition_views.h"
#include "features/reports/reports_page_state.h"
#include "features/scan/scan_review_page_state.h"
#include "features/shell/person_switcher_state.h"
#include "features/sleep/sleep_checkin_card_state.h"
#include "features/sleep/sleep_views.h"
#include "features/symptoms/symptom_photo_images.h"
#include "features/symptoms/symptom_views.h"
#include "features/vitals/vitals_history.h"
#include "features/vitals/vitals_views.h"
#include "features/weighin/weigh_in_page_state.h"
#include "features/wellbeing/today_moods.h"
#include "features/wellbeing/wb_palette.h"
#include "features/wellbeing/wellbeing_picker_state.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "pages/home_content_page_state.h"

#include "support/memory_preferences_store.h"
#include "support/qml_warning_catcher.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>

#include <boost/json.hpp>

#include <gtest/gtest.h>

using zivazivu::testing::MemoryPreferencesStore;
using zivazivu::testing::QmlWarningCatcher;

namespace {

// Parameterised fixture whose parameter is a pointer to a UTF-16 URL such as qrc:/a/B.qml. The URL
// serves three ways: whole for loading the component, as a resource path for reading the text, and
// cut to its last segment for finding the initial properties.
class QmlFile : public ::testing::TestWithParam<const char16_t*> {
protected:
    // The parameter is a bare pointer without a length, so the text it points to must end in a
    // null character and live as long as the test run.
    QString url() const { return QString::fromUtf16(GetParam()); }
    // Takes what follows the last slash, so qrc:/a/B.qml gives B.qml. The module is lost on the
    // way: two files of the same name in different modules are treated alike wherever this name is
    // compared.
    QString fileName() const { return url().section(QLatin1Char('/'), -1); }
    // The file's QML text from the resources.
    QString source() const {
        // QFile knows resources by a leading colon and not by the qrc scheme, so the URL is
        // reduced to its path first: qrc:/a/B.qml becomes :/a/B.qml.
        QFile file(QLatin1Char(':') + QUrl(url()).path());
        // ADD_FAILURE is used because the ASSERT macros return without a value and can't stand in
        // a function that returns a string. The function goes on and returns an empty text, which
        // would satisfy the callers' "does not contain" checks, so the recorded failure is what
        // makes the test fail.
        if (!file.open(QIODevice::ReadOnly))
            ADD_FAILURE() << "cannot read " << url().toStdString();
        return QString::fromUtf8(file.readAll());
    }
};

// Makes the test's suffix from its URL, as GoogleTest accepts only letters, digits and underscores
// there and wants each name once in the suite. URLs that differ only in punctuation would
// therefore clash.
std::string testName(const ::testing::TestParamInfo<const char16_t*>& info) {
    QString name = QString::fromUtf16(info.param);
    // Skips past the scheme: qrc:/a/B.qml is cut to a/B.qml, and the next step turns that into
    // a_B_qml. Without ":/" in the text, indexOf gives -1 and the cut drops just the first
    // character.
    name = name.mid(name.indexOf(u":/") + 2);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return name.toStdString();
}

// A pair of colours as a QVariantList, the form in which person() passes its colours to QML.
QVariantList rose() {
    return {QColor(0xF4, 0x72, 0xB6), QColor(0xDB, 0x27, 0x77)};
}

// A person as the delegates receive one in modelData. The tagline, member number and avatar are
// empty strings instead of absent keys, so a binding reads a string and not undefined.
// initialProperties also copies this map and adds keys to it for the components that want more.
QVariantMap person() {
    return {{QStringLiteral("id"), 102},
            {QStringLiteral("firstName"), QStringLiteral("Ioana")},
            {QStringLiteral("displayName"), QStringLiteral("Ioana Popescu")},
            {QStringLiteral("relationLabel"), QStringLiteral("Copil")},
            {QStringLiteral("tagline"), QString()},
            {QStringLiteral("memberNumber"), QString()},
            {QStringLiteral("avatarUrl"), QString()},
            {QStringLiteral("attention"), false},
            {QStringLiteral("colors"), rose()},
            {QStringLiteral("softColors"),
             QVariantList{QColor(0xFC, 0xE7, 0xF3), QColor(0xFB, 0xCF, 0xE8)}}};
}

// The immune-state views of one person with something in every layer.
QVariantMap immunity() {
    // Covers the uneven shapes as well as the full ones: a null among the stress days and another
    // in the signal's series, a lab value of 12 above its range of 0 to 5, and a kind of lab that
    // is listed as missing. Text that isn't valid JSON would make the parse below throw.
    static const char* kState = R"({
        "level":"acute","luteal":true,
        "states":{"days":["2026-03-09","2026-03-10"],"stress":[3,null],"tense":[false,true],
                  "counts":{"stress":2,"protective":1},"today":{"stress":3}},
        "meds":[{"name":"D3","effect":"supplement","days_taken_7":5}],
        "capacity":{"fill":0.5,"ceiling":0.8,"down":[{"key":"stress"}],"up":[{"key":"calm_days"}]},
        "watch":{"available":true},
        "signals":{"rhr":{"value":68,"baseline":62,"delta":6,"flag":true,"nights":3,
                          "series":[{"value":61},{"value":null},{"value":68}]}},
        "episode":{"day":3,"usual_days":6,"signals_back":1,"signals_total":3},
        "labs":{"items":[{"kind":"crp","value":12,"low":0,"high":5,"unit":"mg/L",
                          "measured_at":"2026-03-01T08:00:00"}],"missing":["zinc"]},
        "conditions":["Astm"],
        "symptoms":{"days":["2026-03-09"],"week":{"fog":[true]},
                    "months":[{"month":"2026-03","episode":true}],"episodes_12m":1},
        "recovery":{"past":[{"start":"2026-01-05T00:00:00","bounce_days":9}]},
        "rings":{"labs":{"part":0,"of":1},"symptoms":{"part":3,"of":7}}
    })";
    // The sample goes through the real parser and the real view function, so the maps carry the
    // keys the application itself gives to QML. A key renamed in immunityView then shows up here
    // as a component that lacks its value.
    const auto data = zivazivu::ImmunityData::fromJson(boost::json::parse(kState).as_object());
    return zivazivu::immunityView(data, *zivazivu::T(), zivazivu::LocaleFormat::current());
}

// Gives the immunity components their parts of one shared view, and an empty map for a file it
// doesn't list. It stands last in the chain of initialProperties, so that empty map is also the
// final answer for components nothing needs to be passed to.
QVariantMap immunityProperties(const QString& file) {
    const QVariantMap view = immunity();
    const QVariantMap level = view.value(QStringLiteral("level")).toMap();
    // These at() calls need the index to exist: the view must have three layers or more and at
    // least one signal. They run before the file name is looked at, so the rule holds for each
    // file that reaches this function, whether it shows immunity or not.
    const QVariantMap layer = view.value(QStringLiteral("layers")).toList().at(2).toMap();
    // One colour stands for every tone below; the components need a valid colour here, and which
    // one makes no difference to the checks.
    const QColor tone(0xE5, 0x48, 0x4D);
    const QVariantMap signal = view.value(QStringLiteral("signals")).toList().at(0).toMap();
    // The whole table is built on each call and then asked for a single file. That keeps the
    // entries declarative, at the price that each value expression in it is evaluated for the
    // other files too.
    const QHash<QString, QVariantMap> given{
        {QStringLiteral("CapacityBar.qml"),
         {{QStringLiteral("capacity"), view.value(QStringLiteral("capacity"))},
          {QStringLiteral("level"), level}}},
        {QStringLiteral("GradientArc.qml"),
         {{QStringLiteral("centerX"), 50},
          {QStringLiteral("centerY"), 50},
          {QStringLiteral("radius"), 40},
          {QStringLiteral("thickness"), 6},
          {QStringLiteral("startAngle"), -90},
          {QStringLiteral("sweepAngle"), 120},
          {QStringLiteral("startColor"), tone},
          {QStringLiteral("endColor"), tone}}},
        {QStringLiteral("GradientLabel.qml"),
         {{QStringLiteral("text"), level.value(QStringLiteral("label"))},
          {QStringLiteral("startColor"), tone},
          {QStringLiteral("endColor"), tone}}},
        {QStringLiteral("ImmunityCheckIn.qml"),
         {{QStringLiteral("today"), view.value(QStringLiteral("checkin"))}}},
        {QStringLiteral("ImmunityCycle.qml"),
         {{QStringLiteral("level"), level},
          {QStringLiteral("phases"), view.value(QStringLiteral("phases"))}}},
        {QStringLiteral("ImmunityHomeCard.qml"),
         {{QStringLiteral("data"),
           QVariantMap{{QStringLiteral("level"), QStringLiteral("acute")}}}}},
        {QStringLiteral("ImmunityLayerList.qml"),
         {{QStringLiteral("layers"), view.value(QStringLiteral("layers"))}}},
        {QStringLiteral("ImmunityPanel.qml"),
         {{QStringLiteral("entry"), layer}, {QStringLiteral("open"), true}}},
        {QStringLiteral("ImmunityPhaseRow.qml"),
         {{QStringLiteral("phases"), view.value(QStringLiteral("phases"))}}},
        {QStringLiteral("ImmunityRingsView.qml"),
         {{QStringLiteral("rings"),
           zivazivu::homeCardView({}, *zivazivu::T()).value(QStringLiteral("rings"))}}},
        {QStringLiteral("LabsVisual.qml"),
         {{QStringLiteral("labs"), view.value(QStringLiteral("labs"))}}},
        {QStringLiteral("MedsVisual.qml"),
         {{QStringLiteral("meds"), view.value(QStringLiteral("meds"))}}},
        {QStringLiteral("MiniArc.qml"),
         {{QStringLiteral("fraction"), 0.5}, {QStringLiteral("color"), tone}}},
        {QStringLiteral("PillRow.qml"),
         {{QStringLiteral("labels"), QStringList{level.value(QStringLiteral("label")).toString()}},
          {QStringLiteral("textColor"), tone},
          {QStringLiteral("fillColor"), tone}}},
        {QStringLiteral("RangeBar.qml"),
         {{QStringLiteral("lab"), view.value(QStringLiteral("labs"))
                                      .toMap()
                                      .value(QStringLiteral("items"))
                                      .toList()
                                      .at(0)}}},
        {QStringLiteral("RecoveryView.qml"),
         {{QStringLiteral("symptoms"), view.value(QStringLiteral("symptoms"))}}},
        {QStringLiteral("SignalTile.qml"),
         {{QStringLiteral("reading"), signal}, {QStringLiteral("layerColor"), tone}}},
        {QStringLiteral("SignalsVisual.qml"),
         {{QStringLiteral("readings"), view.value(QStringLiteral("signals"))},
          {QStringLiteral("layerColor"), tone}}},
        {QStringLiteral("SparkLine.qml"),
         {{QStringLiteral("spark"), signal.value(QStringLiteral("spark"))},
          {QStringLiteral("lineColor"), tone},
          {QStringLiteral("baselineColor"), tone}}},
        {QStringLiteral("StatesVisual.qml"),
         {{QStringLiteral("states"), view.value(QStringLiteral("states"))}}},
        {QStringLiteral("SymptomsVisual.qml"),
         {{QStringLiteral("symptoms"), view.value(QStringLiteral("symptoms"))}}},
    };
    // value() answers an unknown key with a default-made map. Emptiness is the signal the helpers
    // share with initialProperties for "this file is not mine".
    return given.value(file);
}

// Another person's confirmed appointment with an end, notes and a reminder,
// as the calendar's cards are given it.
QVariantMap calendarEntry() {
    // The title carries markup characters on purpose: shown by a plain text they stay visible as
    // typed.
    zivazivu::CalendarScheduledEvent event;
    event.id = 7;
    event.title = QStringLiteral("Control <b>pediatrie</b>");
    event.category = zivazivu::EventCategory::appointment;
    // Set from the current time and not to a fixed date, so the appointment lies three days ahead
    // on whichever day the test runs. The end follows 1800 seconds later, which makes it a
    // half-hour appointment.
    event.startTime = QDateTime::currentDateTime().addDays(3);
    event.endTime = event.startTime.addSecs(1800);
    event.notes = QStringLiteral("Adu fișa");
    event.reminderMinutes = 60;
    event.isConfirmed = true;
    event.isOwn = false;
    event.profileName = QStringLiteral("Ioana Popescu");
    // The cards get the view of the event and not the event itself, made with the same texts,
    // locale and day that the calendar would use.
    return zivazivu::entryView(event, *zivazivu::T(), zivazivu::LocaleFormat::current(),
                               QDate::currentDate());
}

// A note with a corrected reading, as the symptom screens are given it.
zivazivu::SymptomEntry symptomNote() {
    // Returned as an entry and not as a view, because symptomProperties uses it in three ways: as
    // a card, as the one sample of the statistics, and as the entry the viewer is given.
    zivazivu::SymptomEntry entry;
    entry.id = 9;
    entry.name = QStringLiteral("Durere <b>de cap</b>");
    entry.severity = 6;
    entry.note = QStringLiteral("pulsatilă");
    // One day back from now, so that the note belongs to the recent past when it is compared with
    // the current time in the card and the statistics.
    entry.createdAt = QDateTime::currentDateTime().addDays(-1);
    // The correction is parsed from JSON like one from the server. It has a primary code and two
    // attributes, so the parts that show a code and its qualifiers have something to draw.
    entry.normalization = zivazivu::SymptomNormalization::fromJson(boost::json::parse(R"({
        "label": "Cefalee", "source": "user", "codes": [{"code": "R51", "label": "Cefalee",
        "is_primary": true, "attributes": {"assertion": "uncertain", "temporal_pattern": "night"}}]})")
                                                                       .as_object());
    return entry;
}

QVariantMap symptomProperties(const QString& file, QObject* control) {
    // Kept in a local so that the dereferences below refer to the same catalogue for the whole
    // call.
    const auto texts = zivazivu::T();
    // Taken once and passed to the card and the statistics alike, so that both are worked out
    // against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    const QVariantMap card =
        zivazivu::symptomCardView(*texts, zivazivu::appLocaleTag(), symptomNote(), now);
    // Made on each call, before the file name is known to matter. The control is its parent and
    // deletes it, so a call for a file that isn't listed leaves a state behind only until the test
    // ends.
    auto* page = new zivazivu::SymptomsPageState(control);
    const QVariant form = QVariant::fromValue(page);
    // The header and the save bar get the page state itself, while the photo strip gets the rows
    // read from it now, and the cards get finished views. Which form is right depends on the
    // property the component declares.
    const QHash<QString, QVariantMap> given{
        {QStringLiteral("AssertionNote.qml"),
         {{QStringLiteral("note"), QStringLiteral("noted as incert")}}},
        {QStringLiteral("NetworkPhotoThumb.qml"), {{QStringLiteral("source"), QString()}}},
        {QStringLiteral("SymptomCardBody.qml"), {{QStringLiteral("view"), card}}},
        {QStringLiteral("SymptomHistoryCard.qml"), {{QStringLiteral("view"), card}}},
        {QStringLiteral("SymptomPhotoStrip.qml"),
         {{QStringLiteral("photos"), QVariant::fromValue(page->photoRows())}}},
        {QStringLiteral("SymptomStatsCard.qml"),
         {{QStringLiteral("stats"),
           zivazivu::symptomStatsView(*texts, zivazivu::appLocaleTag(),
                                      zivazivu::SymptomStats::of({symptomNote()}, now), now)}}},
        {QStringLiteral("SymptomViewer.qml"),
         {{QStringLiteral("entry"), QVariant::fromValue(symptomNote())}}},
        {QStringLiteral("SymptomHeader.qml"), {{QStringLiteral("form"), form}}},
        {QStringLiteral("SymptomSaveBar.qml"), {{QStringLiteral("form"), form}}},
    };
    // An unlisted file yields an empty map, and initialProperties moves on to the next helper.
    return given.value(file);
}

// The weigh-in page's parts share one page state, not yet loaded.
QVariantMap weighInProperties(const QString& file, QObject* control) {
    // These parts take the same three values, wb, page and pageColor, so they are listed by name
    // and answered together. A new part of the page that declares the same required properties
    // needs only its name added here.
    static const QStringList pageParts{u"BmiScale.qml"_qs,   u"BodyCard.qml"_qs,
                                       u"DayPicker.qml"_qs,  u"EmptyHistoryCard.qml"_qs,
                                       u"EntryCard.qml"_qs,  u"HeightDialog.qml"_qs,
                                       u"Readout.qml"_qs,    u"RecentList.qml"_qs,
                                       u"SaveButton.qml"_qs, u"TrendCard.qml"_qs};
    // Made before the file is compared, so it exists even when the function ends in an empty map.
    // The control owns it in either case.
    auto* wb = new zivazivu::WbPalette(control);
    // The starting map that most branches below extend. A key the component doesn't declare makes
    // createWithInitialProperties report a warning, so a branch for a component without wb has to
    // return a map of its own.
    QVariantMap given{{QStringLiteral("wb"), QVariant::fromValue(wb)}};
    if (pageParts.contains(file)) {
        // A page state as it is right after construction; nothing here asks it to load, so the
        // parts have to cope with a page that has no data yet.
        given.insert(QStringLiteral("page"),
                     QVariant::fromValue(new zivazivu::WeighInPageState(control)));
        // A single number is read as red, green and blue packed together, here F4, F4 and F6, and
        // the colour is opaque. The calls with three arguments elsewhere pass the same channels
        // separately.
        given.insert(QStringLiteral("pageColor"), QColor(0xF4F4F6));
        return given;
    }
    if (file == u"WeighInCard.qml")
        return given;
    if (file == u"RoundArrow.qml") {
        given.insert(QStringLiteral("glyph"), QStringLiteral("\ue5cb"));
        return given;
    }
    // Returns its own map and leaves wb out, unlike its neighbours, because this branch passes
    // just the icon, the tone and the text.
    if (file == u"WeighInChip.qml")
        return {{QStringLiteral("icon"), QStringLiteral("\ue8e5")},
                {QStringLiteral("tone"), QColor(0xF59E0B)},
                {QStringLiteral("text"), QStringLiteral("+0,4 kg")}};
    if (file == u"BodyRow.qml") {
        // The map overload of insert adds all the pairs at once to the wb already there, and would
        // overwrite a key that was present in both.
        given.insert({{QStringLiteral("icon"), QStringLiteral("\ue41c")},
                      {QStringLiteral("label"), QStringLiteral("Înălțime")},
                      {QStringLiteral("value"), QStringLiteral("168 cm")}});
        return given;
    }
    if (file == u"GrowthBand.qml") {
        // The fractions rise from 0.2 at p3 to 0.8 at p97 and the place, 0.55, lies between them,
        // which agrees with inside being true. Keep the order when changing the numbers, or the
        // sample describes a band that can't occur.
        given.insert({{QStringLiteral("headline"), QStringLiteral("Fete de 8 ani: 19,6–33,5 kg")},
                      {QStringLiteral("statusText"), QStringLiteral("în limite")},
                      {QStringLiteral("inside"), true},
                      {QStringLiteral("p3"), 0.2},
                      {QStringLiteral("p15"), 0.3},
                      {QStringLiteral("p50"), 0.5},
                      {QStringLiteral("p85"), 0.7},
                      {QStringLiteral("p97"), 0.8},
                      {QStringLiteral("place"), 0.55},
                      {QStringLiteral("lowText"), QStringLiteral("19,6")},
                      {QStringLiteral("midText"), QStringLiteral("25,8")},
                      {QStringLiteral("highText"), QStringLiteral("33,5")}});
        return given;
    }
    // None of the names matched. The wb made above is left to the control, and the empty map sends
    // initialProperties to the next helper.
    return {};
}

// An object of a QML type of `module`, made in the engine the component uses.
QObject* made(QQmlEngine& engine, const char* type,
              const char* module = "Zivazivu.Features.Calendar") {
    // The component is a local and may go at the end of the function: an object it has created
    // lives on without it. The engine must be the one the tested component uses, since a QML
    // object can't be shared between engines.
    QQmlComponent component(&engine);
    // Builds a tiny document from the two names. For CalendarPageState and the default module it
    // reads "import Zivazivu.Features.Calendar", a line break, and "CalendarPageState {}". The
    // empty URL means it has no folder of its own, so the type has to come from the import.
    component.setData(QByteArray("import ") + module + "\n" + type + " {}", QUrl());
    // Gives null when the module or the type can't be resolved. The null travels on inside the
    // property map, so the trouble shows up later, when the component is created or uses the
    // value.
    QObject* object = component.create();
    // create() leaves the object to its caller, and the callers here only wrap it in a QVariant.
    // Passing ownership to the JavaScript side lets the engine reclaim it, so nobody has to delete
    // it.
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
    return object;
}

// The assistant's home cards over the data of one demo day.
zivazivu::AiQuestionCardState* aiQuestionState(QObject* parent) {
    // The data has the shape the server sends: a kind that selects the wording, parameters for it
    // and the keys of the allowed answers. The parent given here owns the returned state.
    const auto json = boost::json::parse(
        R"({"id":7,"kind":"still_have","params":{"name":"Migrenă","last_date":"2026-12-13T17:20:00"},"options":["still","gone"]})");
    return new zivazivu::AiQuestionCardState(zivazivu::AiQuestionData::fromJson(json.as_object()),
                                             {}, parent);
}

zivazivu::AiLinksCardState* aiLinksState(QObject* parent) {
    // listFrom is handed the whole object and not the array inside it, so the links have to sit
    // under their "links" key in the sample.
    const auto json = boost::json::parse(
        R"({"links":[{"id":4,"entity":{"type":"symptom","title":"Genunchi umflat"},"condition":{"name":"Fizioterapie genunchi","kind":"treatment"}}]})");
    return new zivazivu::AiLinksCardState(zivazivu::AiLinkData::listFrom(json.as_object()), {},
                                          parent);
}

zivazivu::AiLearnedCardState* aiLearnedState(QObject* parent) {
    // The percentage, the totals and the one fact are independent numbers in the sample. The fact
    // is marked as new so that the card has a new entry to show.
    const auto json = boost::json::parse(
        R"({"percent":57,"total":4,"this_week":2,"facts":[{"kind":"symptom_gone","params":{"name":"Genunchi umflat"},"new":true}]})");
    return new zivazivu::AiLearnedCardState(zivazivu::AiLearnedData::fromJson(json.as_object()),
                                            parent);
}

// The lab report views, given one value above its range in a typed-in report.
QVariantMap labProperties(const QString& file, QObject* control) {
    // A glucose value of 112 against a range of 70 to 100, which makes it 12 above the upper
    // limit.
    zivazivu::LabResult result;
    result.id = 1;
    result.marker = QStringLiteral("Glicemie");
    result.code = QStringLiteral("glucose");
    result.value = 112;
    result.unit = QStringLiteral("mg/dL");
    result.refLow = 70;
    result.refHigh = 100;
    result.measuredAt = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
    // The report takes its date from the result, so the two agree. The absent first argument is
    // what makes it a report typed in by hand instead of one with a document behind it.
    const zivazivu::LabReport report(std::nullopt, result.measuredAt, {result});
    // The card is computed once and used three times: whole for the card and the slot, and for its
    // first group in the tile.
    const QVariantMap card = zivazivu::labReportCard(report);
    // The entry form for LabMarkerRow.qml is made while this table is being filled, so it comes
    // into being for other files as well; the control owns it.
    const QHash<QString, QVariantMap> given{
        {QStringLiteral("LabValueRow.qml"),
         {{QStringLiteral("row"), zivazivu::labValueRow(result)}}},
        {QStringLiteral("LabReportCard.qml"), {{QStringLiteral("card"), card}}},
        {QStringLiteral("LabReportSlot.qml"), {{QStringLiteral("view"), card}}},
        {QStringLiteral("LabGroupTile.qml"),
         {{QStringLiteral("tile"), card.value(QStringLiteral("groups")).toList().value(0)}}},
        {QStringLiteral("LabMarkerRow.qml"),
         {{QStringLiteral("form"), QVariant::fromValue(new zivazivu::LabEntryForm(control))},
          {QStringLiteral("index"), 0},
          {QStringLiteral("view"), QVariantMap{{QStringLiteral("marker"), QStringLiteral("Hb")},
                                               {QStringLiteral("value"), QStringLiteral("13,5")},
                                               {QStringLiteral("unit"), QStringLiteral("g/dL")},
                                               {QStringLiteral("refMin"), QString()},
                                               {QStringLiteral("refMax"), QString()}}}}},
        {QStringLiteral("LabPageThumb.qml"),
         {{QStringLiteral("file"), QVariantMap{{QStringLiteral("source"), QString()},
                                               {QStringLiteral("isImage"), false},
                                               {QStringLiteral("isPdf"), true}}}}},
    };
    // Falls back to an empty map for a file outside the table, which passes the question on.
    return given.value(file);
}

// The medications views, given a scheduled box with one dose taken.
QVariantMap medicationsProperties(const QString& file, QObject* control) {
    // Parsed from the server's JSON rather than filled in field by field, so the sample also
    // exercises the names the parser expects, such as dose_value and color_primary.
    const auto medication = zivazivu::MedicationEntry::fromJson(boost::json::parse(R"({
        "id": 1103, "name": "Paracetamol sirop", "dose_value": 5, "dose_unit": "ml",
        "frequency": "3x/zi", "strength": "120 mg/5 ml", "purpose": "febră",
        "color_primary": "#F59E0B"})")
                                                                    .as_object());
    // The intake carries the medication's id, 1103, so that the two describe the same box. Change
    // one id and the other has to follow, or the sample no longer has a taken dose.
    zivazivu::MedicationIntakeEntry intake;
    intake.id = 7;
    intake.medicationId = 1103;
    intake.doseNumber = 1;
    // Turns the box and its single intake into the map that both MedRow.qml and ProgramCard.qml
    // take as med.
    const QVariantMap program = zivazivu::programView(medication, {intake}, {});
    // One screen state serves all the components that ask for a screen. It and the sheet state are
    // children of the control and stay alive until the control goes, after the tested object.
    auto* screen = new zivazivu::MedicationsScreenState(control);
    auto* sheet = new zivazivu::MedicationAddSheetState(control);
    const QVariant screenValue = QVariant::fromValue(screen);
    // ScheduleEditor.qml is given the draft that belongs to the sheet state and not the sheet, so
    // the sheet has to remain alive for as long as the editor is bound to it.
    const QHash<QString, QVariantMap> given{
        {QStringLiteral("DosesRetry.qml"), {{QStringLiteral("screen"), screenValue}}},
        {QStringLiteral("MedRow.qml"), {{QStringLiteral("med"), program}}},
        {QStringLiteral("ProgramCard.qml"),
         {{QStringLiteral("med"), program}, {QStringLiteral("screen"), screenValue}}},
        {QStringLiteral("MedTabs.qml"), {{QStringLiteral("screen"), screenValue}}},
        {QStringLiteral("ProfileStrip.qml"), {{QStringLiteral("screen"), screenValue}}},
        {QStringLiteral("ProgramList.qml"), {{QStringLiteral("screen"), screenValue}}},
        {QStringLiteral("TodaySummary.qml"), {{QStringLiteral("screen"), screenValue}}},
        {QStringLiteral("ScheduleEditor.qml"),
         {{QStringLiteral("draft"), QVariant::fromValue(sheet->draft())}}},
        {QStringLiteral("MedicationsHomePanel.qml"),
         {{QStringLiteral("home"),
           QVariant::fromValue(new zivazivu::MedicationsHomeModel(control))}}},
    };
    // An empty map here means that the file is not one of the medication views.
    return given.value(file);
}

// The scan review's cards, given a review of one box and one lab report.
QVariantMap scanProperties(const QString& file, QObject* control) {
    // These parts take the product map in addition to the review and the row; the two cards below
    // find their data through the review and an index.
    static const QStringList productParts{QStringLiteral("ScanProductOptions.qml"),
                                          QStringLiteral("ScanScheduleFields.qml"),
                                          QStringLiteral("ScanTakenOnceFields.qml")};
    // Checked first, unlike in most of the helpers, so that a review is not built and started for
    // files that have nothing to do with scanning.
    if (!productParts.contains(file) && file != u"ScanProductCard.qml" &&
        file != u"ScanDocumentCard.qml")
        return {};
    // The two loaders are coroutines that finish at once with empty lists, so the review sees no
    // profiles and no earlier symptoms and nothing goes out to a server. They capture nothing; a
    // capture would have to outlive the coroutine, because a suspended lambda coroutine still
    // refers to its closure. The last two services are left empty.
    zivazivu::ScanReviewPageState::Services services{
        []() -> QCoro::Task<std::vector<zivazivu::PatientProfile>> { co_return {}; },
        [](QDateTime, QDateTime) -> QCoro::Task<std::vector<zivazivu::SymptomEntry>> {
            co_return {};
        },
        {},
        {}};
    auto* review = new zivazivu::ScanReviewPageState(std::move(services), control);
    // Has to come before the state is handed out and before products() is read below, since it is
    // what gives the review its content. The sample has one product and one document with a lab
    // value of 5.8 above its limit of 4 and flagged as such, so row 0 and document 0 both exist.
    review->begin(zivazivu::ScanExtraction::fromJson(boost::json::parse(R"({"id": 9,
        "products": [{"kind": "medication", "name": "Paracetamol", "strength": "500 mg",
                      "anmdmr": {"matched": true}, "colors": ["#2563EB"]}],
        "documents": [{"document_type": "lab_report", "media_id": 4,
                       "lab_report": {"lab_name": "Synevo", "items": [{"marker": "TSH",
                       "value": 5.8, "unit": "mUI/L", "ref_low": 0.4, "ref_high": 4, "flag": "H"}]},
                       "diagnoses": [{"name": "Hipotiroidism", "icd10_code": "E03.9"}]}],
        "summary": {"photos": 2}})")
                                                         .as_object()));
    const QVariant reviewValue = QVariant::fromValue(review);
    // The document card finds its entry by position in the review: 0 is the lab report of the
    // sample.
    if (file == u"ScanDocumentCard.qml")
        return {{QStringLiteral("review"), reviewValue}, {QStringLiteral("document"), 0}};
    if (file == u"ScanProductCard.qml")
        return {{QStringLiteral("review"), reviewValue}, {QStringLiteral("row"), 0}};
    // Reached only for the three product parts, as the guard at the top has turned away the rest.
    // The product is the first row of the review, matching the row number passed beside it;
    // value(0) would give an empty value and not fail if the review had none.
    return {{QStringLiteral("review"), reviewValue},
            {QStringLiteral("row"), 0},
            {QStringLiteral("product"), review->products().value(0)}};
}

// The vitals cards, given the views of a small bundle.
QVariantMap vitalsProperties(const QString& file) {
    // A plain bundle with one measured set of values, from which the views for the cards are
    // worked out.
    zivazivu::VitalsData data;
    zivazivu::VitalsEntry entry;
    entry.systolic = 135;
    entry.diastolic = 80;
    entry.pulse = 64;
    entry.spo2 = 97;
    entry.id = 3;
    entry.measuredAt = QDateTime(QDate(2026, 3, 9), QTime(8, 0));
    // The same entry twice, so the lists and charts get two points of equal value and equal time.
    // A view that assumes the readings differ, for instance by dividing by their spread, would
    // show its trouble here.
    data.entries = {entry, entry};
    const auto t = zivazivu::T();
    // The heart, pressure, metric and other cards all take their parts from this one view, while
    // the history has a view function of its own.
    const QVariantMap view = zivazivu::vitalsView(data, *t);
    // The day handed over is the day of the readings, 9 March, and not today's date, so the result
    // is the same whenever the test runs.
    const QVariantList days = zivazivu::historyView(data.entries, QDate(2026, 3, 9), *t,
                                                    zivazivu::LocaleFormat::current());
    // Midnight of 3 March. Counted together with 9 March, the day of the readings, that makes a
    // span of seven days, so the readings fall inside what the cards show.
    const QVariant from = QDateTime(QDate(2026, 3, 3), QTime(0, 0));
    // value(0) and the conversion give an empty map when the view has no metrics, where at(0)
    // would be an error.
    const QVariantMap metric = view.value(QStringLiteral("metrics")).toList().value(0).toMap();
    // HeartCard.qml and MetricCard.qml are given different period numbers, so more than one of
    // them is tried. HeartEventsCard.qml gets no events and so is created in its empty form.
    const QHash<QString, QVariantMap> given{
        {QStringLiteral("HeartCard.qml"),
         {{QStringLiteral("heart"), view.value(QStringLiteral("heart"))},
          {QStringLiteral("from"), from},
          {QStringLiteral("period"), 1}}},
        {QStringLiteral("PressureCard.qml"),
         {{QStringLiteral("pressure"), view.value(QStringLiteral("pressure"))}}},
        {QStringLiteral("MetricCard.qml"),
         {{QStringLiteral("metric"), metric},
          {QStringLiteral("from"), from},
          {QStringLiteral("period"), 0}}},
        {QStringLiteral("OtherMeasurementsCard.qml"),
         {{QStringLiteral("others"), view.value(QStringLiteral("others"))}}},
        {QStringLiteral("HeartEventsCard.qml"),
         {{QStringLiteral("events"), QVariantList{}},
          {QStringLiteral("periodLabel"), t->hdToday()}}},
        {QStringLiteral("VitalsHistory.qml"), {{QStringLiteral("days"), days}}},
        {QStringLiteral("HistoryRow.qml"),
         {{QStringLiteral("row"),
           days.value(0).toMap().value(QStringLiteral("rows")).toList().value(0)}}},
        {QStringLiteral("VitalsField.qml"),
         {{QStringLiteral("label"), t->vsSistolica()},
          {QStringLiteral("unit"), QStringLiteral("mmHg")},
          {QStringLiteral("icon"), QStringLiteral("\ue0f2")}}},
    };
    // Unlisted files get an empty map, and the search goes on with the next helper.
    return given.value(file);
}

// The activity cards, given the views of a small bundle.
QVariantMap activityProperties(const QString& file) {
    // Steps come from a daily entry and the workout from a health record, which are separate lists
    // in the bundle; the view function brings them together.
    zivazivu::ActivityData data;
    zivazivu::ActivityEntry entry;
    entry.date = QDateTime(QDate(2026, 3, 9), QTime(0, 0));
    entry.steps = 8500;
    entry.distanceM = 6100;
    data.entries = {entry};
    zivazivu::HealthRecord workout;
    workout.kind = QStringLiteral("workout");
    // The evening before the daily entry. With the view's current time at 10:00 on 9 March and the
    // period set to a week, both the entry and the workout lie a day or less in the past.
    workout.start = QDateTime(QDate(2026, 3, 8), QTime(18, 0));
    workout.value = 44.6;
    workout.data = {{"type", "RUNNING"}, {"distance_m", 5230}, {"calories", 410}};
    data.workouts = {workout};
    // The current time is passed in as a fixed value, so the week shown doesn't move with the date
    // on which the test runs.
    const QVariantMap view = zivazivu::activityView(data, zivazivu::HealthPeriod::Week,
                                                    QDateTime(QDate(2026, 3, 9), QTime(10, 0)),
                                                    *zivazivu::T(), QStringLiteral("ro"));
    // The day's part is taken out because two components need it: the day card takes it whole, and
    // the tile takes its energy value with the label that goes with it.
    const QVariantMap day = view.value(QStringLiteral("day")).toMap();
    const QHash<QString, QVariantMap> given{
        {QStringLiteral("ActivityDayCard.qml"), {{QStringLiteral("day"), day}}},
        {QStringLiteral("DayTile.qml"),
         {{QStringLiteral("value"), day.value(QStringLiteral("energy"))},
          {QStringLiteral("label"), day.value(QStringLiteral("energyLabel"))}}},
        {QStringLiteral("StepsCard.qml"),
         {{QStringLiteral("steps"), view.value(QStringLiteral("steps"))}}},
        {QStringLiteral("WorkoutsCard.qml"),
         {{QStringLiteral("workouts"), view.value(QStringLiteral("workouts"))}}},
    };
    // An empty map stands for a file that isn't among the activity cards.
    return given.value(file);
}

// The sleep cards, given the views of a small bundle, and one answer tile.
QVariantMap sleepProperties(const QString& file) {
    // Two nights are built by hand: a full one with stages and a shorter one without.
    zivazivu::SleepData data;
    zivazivu::SleepEntry entry;
    entry.start = QDateTime(QDate(2026, 3, 8), QTime(23, 10));
    entry.end = QDateTime(QDate(2026, 3, 9), QTime(6, 40));
    // Agrees with the times above: from 23:10 to 06:40 is seven and a half hours, or 450 minutes.
    // The stages add up to the same, 250 + 80 + 100 + 20 = 450, so keep the three in step when
    // changing one.
    entry.durationMin = 450;
    // The stage names are written in differing case on purpose of the sample: a reader of these
    // keys has to cope with "Core", "DEEP" and "rem" side by side.
    entry.stagesJson = QStringLiteral(R"({"Core":250,"DEEP":80,"rem":100,"awake":20})");
    entry.source = QStringLiteral("apple_watch");
    // Starts as a copy, so it keeps the source of the first night; what differs is set below.
    zivazivu::SleepEntry shortNight = entry;
    shortNight.start = entry.start.addDays(-1);
    // A day earlier and three hours shorter: it ends at 03:40 after starting at 23:10, which is
    // four and a half hours, the 270 minutes given as its duration.
    shortNight.end = entry.end.addDays(-1).addSecs(-3 * 3600);
    shortNight.durationMin = 270;
    // Without stages the night takes the other path through the view, where there is no breakdown
    // to draw.
    shortNight.stagesJson.reset();
    // The newer night comes first. The order is part of the sample, so keep it if more nights are
    // added.
    data.entries = {entry, shortNight};
    const QVariantMap view = zivazivu::sleepView(data, *zivazivu::T(), QStringLiteral("ro"));
    // A local state, gone when the function returns. That works because the table stores the value
    // of its first tile and not a pointer to the card.
    zivazivu::SleepCheckinCardState card;
    const QHash<QString, QVariantMap> given{
        {QStringLiteral("LastNightCard.qml"),
         {{QStringLiteral("night"), view.value(QStringLiteral("lastNight"))}}},
        {QStringLiteral("NightsCard.qml"),
         {{QStringLiteral("nights"), view.value(QStringLiteral("nights"))}}},
        {QStringLiteral("SleepEntriesCard.qml"),
         {{QStringLiteral("entries"), view.value(QStringLiteral("entries"))}}},
        {QStringLiteral("AnswerTile.qml"), {{QStringLiteral("tile"), card.tiles().value(0)}}},
    };
    // An empty map tells the caller that the file shows no part of the sleep page.
    return given.value(file);
}

// The meal photo page over a small photo, and one meal row of each kind.
QVariantMap nutritionProperties(const QString& file) {
    // Written out as a finished row and not computed by a view function, so its keys have to be
    // kept in step by hand with what MealRow.qml reads. The amounts of the macros are numbers,
    // while the calories and the time are already formatted texts.
    QVariantMap row{{QStringLiteral("id"), 5},
                    {QStringLiteral("name"), QStringLiteral("Ciorbă de legume")},
                    {QStringLiteral("mediaId"), 0},
                    {QStringLiteral("manual"), true},
                    {QStringLiteral("hasMacros"), true},
                    {QStringLiteral("protein"), 12.5},
                    {QStringLiteral("carbs"), 30.0},
                    {QStringLiteral("fat"), 8.0},
                    {QStringLiteral("kcal"), QStringLiteral("320 kcal")},
                    {QStringLiteral("time"), QStringLiteral("13:05")},
                    {QStringLiteral("title"), QStringLiteral("320 kcal · azi, 13:05")},
                    {QStringLiteral("items"), QVariantList{}}};
    // A real picture is encoded here because the page gets the bytes of a photo: arbitrary bytes
    // would fail to decode and could bring a warning that has nothing to do with the page.
    QImage plate(8, 8, QImage::Format_RGB32);
    plate.fill(QColor(0xE9, 0x8B, 0x2E));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before the image is saved into it; it writes into the
    // byte array, which then holds the complete PNG.
    buffer.open(QIODevice::WriteOnly);
    plate.save(&buffer, "PNG");
    // The name and the media type both say PNG, matching the format the bytes were saved in.
    const zivazivu::PickedPayload photo{bytes, QStringLiteral("supa.png"),
                                        QStringLiteral("image/png")};
    // The targets come from an empty input, so the page is tried for someone who has set none,
    // beside 1500 kcal already eaten.
    const QHash<QString, QVariantMap> given{
        {QStringLiteral("MealPhotoPage.qml"),
         {{QStringLiteral("photo"), QVariant::fromValue(photo)},
          {QStringLiteral("targets"), zivazivu::nutritionTargetsView({})},
          {QStringLiteral("eatenTodayKcal"), 1500.0}}},
        {QStringLiteral("MealPhotoThumb.qml"), {{QStringLiteral("mediaId"), 0}}},
        {QStringLiteral("MealRow.qml"), {{QStringLiteral("meal"), row}}},
    };
    // The lookup gives an empty map for a file that isn't one of the three.
    return given.value(file);
}

// The assistant's chat parts over one answer with a source and a proposal
// of each kind of card.
QVariantMap assistantProperties(const QString& file, QObject* control) {
    // The catalogue and the language tag are fetched once and used for the whole answer.
    const auto t = zivazivu::T();
    const QString tag = zivazivu::appLocaleTag();
    // One proposal of each kind, because the view sorts them into separate lists: the measurement
    // is read from otherCards below, the symptom update from symptomCards and the memory fact from
    // memoryCards. Drop one from the sample and the card for its kind is left without a proposal.
    // The text contains markup, as a model's answer may.
    const auto answer = zivazivu::ChatMessage::fromJson(boost::json::parse(R"({
        "role":"assistant","text":"Iei <b>Euthyrox</b>.","created_at":"2026-12-14T08:00:00Z",
        "citations":[{"n":1,"reference":"Prospect","title":"Euthyrox","page":2,"url":"https://example.org/p"}],
        "proposals":[
          {"id":1,"kind":"measurement","title":"Tensiune","payload":{"bp_sys":130,"bp_dia":85}},
          {"id":2,"kind":"symptom_update","title":"Tuse","payload":{"timing":"now","options":["better","calmer"]}},
          {"id":3,"kind":"memory_fact","title":"Alergie","payload":{"text":"Alergic la polen","questions":[{"id":"since","question":"De când?"}]}}]})")
                                                            .as_object());
    // Sorted once here; the bubble takes the whole view, and the citation chips and the cards take
    // single parts of it.
    const QVariantMap view = zivazivu::messageView(answer, false, *t, tag);
    // The composer and the conversation sheet share this state. Like the switcher on the next line
    // it is made for every call, also for files outside the table, and the control deletes it.
    const QVariant screen = QVariant::fromValue(new zivazivu::AiChatScreenState(control));
    const QVariant people = QVariant::fromValue(new zivazivu::PersonSwitcherState(control));
    // The title of the conversation and the question contain markup characters, as a text typed by
    // a user could. The conversation's id equals currentId, so the list is created with a selected
    // row.
    const QHash<QString, QVariantMap> given{
        {QStringLiteral("ChatComposer.qml"), {{QStringLiteral("screen"), screen}}},
        {QStringLiteral("ChatProfilePill.qml"), {{QStringLiteral("people"), people}}},
        {QStringLiteral("CitationChips.qml"),
         {{QStringLiteral("citations"), view.value(QStringLiteral("citations"))}}},
        {QStringLiteral("ConversationList.qml"),
         {{QStringLiteral("conversations"),
           QVariantList{QVariantMap{{QStringLiteral("id"), QStringLiteral("c1")},
                                    {QStringLiteral("title"), QStringLiteral("Doza <i>mea</i>")},
                                    {QStringLiteral("lastMessage"), QString()}}}},
          {QStringLiteral("currentId"), QStringLiteral("c1")}}},
        {QStringLiteral("ConversationSheet.qml"), {{QStringLiteral("screen"), screen}}},
        {QStringLiteral("MemoryAnswerField.qml"),
         {{QStringLiteral("question"), QStringLiteral("De <b>când</b>?")}}},
        {QStringLiteral("MemoryProposalCard.qml"),
         {{QStringLiteral("proposal"),
           view.value(QStringLiteral("memoryCards")).toList().value(0)}}},
        {QStringLiteral("MessageBubble.qml"),
         {{QStringLiteral("view"), view}, {QStringLiteral("maxWidth"), 440}}},
        {QStringLiteral("PersonPickerSheet.qml"), {{QStringLiteral("people"), people}}},
        {QStringLiteral("ProposalCard.qml"),
         {{QStringLiteral("proposal"),
           view.value(QStringLiteral("otherCards")).toList().value(0)}}},
        {QStringLiteral("SymptomUpdateCard.qml"),
         {{QStringLiteral("proposal"),
           view.value(QStringLiteral("symptomCards")).toList().value(0)}}},
    };
    // A file that isn't part of the chat gets an empty map.
    return given.value(file);
}

// The reports page's panels over one state, and a kept report's card.
QVariantMap reportsProperties(const QString& file, QObject* control) {
    // The panels need nothing but the page state, so they are answered by name, and the sample
    // card further down is built only for the others.
    static const QStringList panels{
        QStringLiteral("ReportContentPanel.qml"), QStringLiteral("ReportFormatPanel.qml"),
        QStringLiteral("ReportHistoryPanel.qml"), QStringLiteral("ReportPeriodPanel.qml"),
        QStringLiteral("ReportSummaryPanel.qml")};
    // A new state is made for the one panel being tested; in the application the panels sit side
    // by side over a shared one. The control owns it.
    if (panels.contains(file))
        return {{QStringLiteral("reports"),
                 QVariant::fromValue(new zivazivu::ReportsPageState(control))}};
    // Used twice: inside the kept report's card and by itself for the section mark.
    const QVariantMap section{{QStringLiteral("key"), QStringLiteral("simptome")},
                              {QStringLiteral("icon"), QString()},
                              {QStringLiteral("label"), QStringLiteral("Simptome")},
                              {QStringLiteral("count"), 3}};
    // The heading is a list of runs rather than one string. The second run is accented and asks
    // for a space before it, so the two together read "Raport medical".
    const QVariantMap card{
        {QStringLiteral("title"), QStringLiteral("30 zile")},
        {QStringLiteral("heading"),
         QVariantList{QVariantMap{{QStringLiteral("text"), QStringLiteral("Raport")},
                                  {QStringLiteral("accent"), false},
                                  {QStringLiteral("spaceBefore"), false}},
                      QVariantMap{{QStringLiteral("text"), QStringLiteral("medical")},
                                  {QStringLiteral("accent"), true},
                                  {QStringLiteral("spaceBefore"), true}}}},
        {QStringLiteral("formatLabel"), QStringLiteral("PDF")},
        {QStringLiteral("subtitle"), QStringLiteral("Generat 13 dec. 2026, 21:30")},
        {QStringLiteral("person"),
         QVariantMap{{QStringLiteral("name"), QStringLiteral("Ana Popescu")},
                     {QStringLiteral("initials"), QStringLiteral("AP")},
                     {QStringLiteral("colors"),
                      QVariantList{QColor(0x3B, 0x5B, 0xDB), QColor(0x2F, 0x46, 0x77)}}}},
        {QStringLiteral("sections"), QVariantList{section}}};
    // The figures of the statistics row are texts already, formatted by whoever fills them, so
    // none of them needs the locale here.
    const QHash<QString, QVariantMap> given{
        {QStringLiteral("ReportHistoryCard.qml"), {{QStringLiteral("card"), card}}},
        {QStringLiteral("ReportSectionMark.qml"), {{QStringLiteral("section"), section}}},
        {QStringLiteral("ReportStatsRow.qml"),
         {{QStringLiteral("stats"),
           QVariantMap{{QStringLiteral("count"), QStringLiteral("2")},
                       {QStringLiteral("latestValue"), QStringLiteral("13 dec.")},
                       {QStringLiteral("latestCaption"), QStringLiteral("21:30 · 30 zile · PDF")},
                       {QStringLiteral("selectionValue"), QStringLiteral("7/7")},
                       {QStringLiteral("selectionCaption"), QStringLiteral("secțiuni")}}}}},
    };
    // Any other file gets an empty map from here.
    return given.value(file);
}

// The stats band's age card of the demo account holder.
QVariantMap ageStatCard() {
    // The data is marked as loaded and has a birth date, which is what the age card needs.
    zivazivu::HomeStatsData data;
    data.profileLoaded = true;
    data.birthDate = QDate(1988, 3, 21);
    // A fixed moment, so the age doesn't change with the date of the run: born on 21 March 1988,
    // the person is still 37 on 9 March 2026, twelve days before the birthday.
    const QDateTime now(QDate(2026, 3, 9), QTime(10, 0));
    // The age card is picked by its position, index 4, among the cards that buildHomeStatCards
    // returns. The index isn't checked and has to follow if cards are added before it or the order
    // changes.
    return zivazivu::homeStatCardView(
        zivazivu::buildHomeStatCards(*zivazivu::T(), data, false, now, QStringLiteral("ro"))[4]);
}

// The assistant's card with one conversation.
QVariantMap assistantCard() {
    // The conversation's time and the current time passed below are both derived from this one, so
    // they lie exactly one hour apart on each run.
    const QDateTime at(QDate(2026, 3, 9), QTime(9, 0));
    return zivazivu::assistantHomeCardView(
        *zivazivu::T(),
        std::vector<zivazivu::chat::Conversation>{{QStringLiteral("c1"),
                                                   QStringLiteral("Despre tensiune"), at,
                                                   std::nullopt, std::nullopt}},
        true, at.addSecs(3600));
}

// The insight card of Ana's layout in the demo family's seed.
zivazivu::SunweaveCardState* sunweaveState(QObject* parent) {
    // Reads the seed from the source tree, whose root has to be in the ZIVAZIVU_SOURCE_DIR
    // environment variable when the tests run. If the file can't be opened, readAll gives nothing
    // and the parse of the empty text throws.
    QFile file(QDir(qEnvironmentVariable("ZIVAZIVU_SOURCE_DIR"))
                   .filePath(QStringLiteral("tools/standin/seed/home.json")));
    file.open(QIODevice::ReadOnly);
    const boost::json::value seed = boost::json::parse(file.readAll().toStdString());
    // at() throws when a key is absent, so the path through the seed is a fixed part of its
    // format: the layouts are keyed by the person's id as a string and each has its list of
    // widgets.
    for (const boost::json::value& entry :
         seed.at("home_layouts").at("101").at("widgets").as_array()) {
        // The first widget with this id wins, and its data becomes the card's content.
        if (entry.at("id") == "insight")
            return new zivazivu::SunweaveCardState(entry.at("data").as_object(), parent);
    }
    // A layout without the insight widget still gives a state, with no data in it, so the callers
    // always receive an object.
    return new zivazivu::SunweaveCardState({}, parent);
}

// The choice menu of the home settings, as the screen's state gives it.
QVariantList homeSettingsChoices() {
    QVariantList items;
    // The three values double as their own labels. They are the keys a row's choice is compared
    // with, so "hide" in the sample row of initialProperties has to be one of them.
    for (const char* value : {"auto", "show", "hide"})
        items.append(QVariantMap{{QStringLiteral("value"), QString::fromLatin1(value)},
                                 {QStringLiteral("label"), QString::fromLatin1(value)}});
    return items;
}

// What a view gives the components that declare required properties, as
// their delegates or their users pass it.
// The home page's cards, each given the entry view of a small layout.
QVariantMap homeProperties(const QString& file, QObject* control) {
    using namespace zivazivu;
    // Wraps an id and a piece of JSON as a layout entry and runs it through homeEntryView, so that
    // the home cards see maps made by the application. The JSON has to be an object, as as_object
    // throws for anything else.
    const auto entry = [](const char* id, const char* data) {
        return homeEntryView({QString::fromLatin1(id), boost::json::parse(data).as_object()});
    };
    // A function and not a value, so that the checklist state is made only for the two files that
    // ask for it.
    const auto doses = [control] {
        return QVariant::fromValue(new DoseChecklistState(
            boost::json::parse(R"({"doses": [{"medication_id": 1, "name": "Sumatriptan"}]})")
                .as_object(),
            {}, control));
    };
    // Made for each file that gets this far, though only the slot components use it. When a branch
    // returns, the control is left to delete it; the end of the function deletes it at once if no
    // branch did.
    auto* page = new HomeContentPageState(control);
    // A slot for the hero position, followed by an explicit empty view, so HomeSlot.qml and
    // HomeSlotColumn.qml are tried with a slot that has nothing to show.
    QVariantMap slot = homeSlotView({QStringLiteral("hero"), -1, {}, {}});
    slot.insert(QStringLiteral("view"), QVariantMap());
    // From here on each file has a branch of its own and the first match returns, so values are
    // worked out only for the file that is asked for.
    if (file == u"DoseChecklist.qml")
        return {{QStringLiteral("list"), doses()}};
    if (file == u"FocusTreatmentCard.qml")
        return {{QStringLiteral("doses"), doses()}};
    // A blood pressure of 121 over 79 as the last reading and two earlier days for the bars:
    // enough for the card to show both a figure and a week.
    if (file == u"FocusConditionCard.qml")
        return {{QStringLiteral("view"),
                 entry("condition", R"({"id": 4, "name": "Migrenă", "phase": "stable",
                     "measure": {"kind": "bp", "last": {"value": 121, "extra": 79},
                     "week": [{"value": 120, "date": "2026-12-13"}, {"value": 118, "date": "2026-12-14"}]}})")}};
    // The entry view holds a second form of the card under "classic"; the cards below take that
    // inner map and not the whole view. An entry without it would give an invalid value, which
    // then fails as the required property.
    const auto classic = [&entry](const char* id, const char* data) {
        return entry(id, data).value(QStringLiteral("classic"));
    };
    if (file == u"ClassicFocusCard.qml")
        return {{QStringLiteral("title"), QStringLiteral("Fitness")},
                {QStringLiteral("art"), QStringLiteral("fitness")}};
    if (file == u"ConditionHomeCard.qml")
        return {{QStringLiteral("view"),
                 classic("condition", R"({"id": 4, "name": "Migrenă", "symptoms_7d": 2,
                     "last_symptom": {"name": "Greață"}})")}};
    if (file == u"TreatmentHomeCard.qml")
        return {
            {QStringLiteral("view"), classic("treatment", R"({"doses_total": 3, "doses_taken": 1,
                     "week": [{"date": "2026-12-14T00:00:00", "taken": 2, "total": 3}]})")}};
    if (file == u"FitnessHomeCard.qml")
        return {{QStringLiteral("view"),
                 classic("fitness", R"({"connected": true, "steps_today": 6400})")}};
    if (file == u"FocusFrame.qml")
        return {{QStringLiteral("base"), QColor(0x8B5CF6)},
                {QStringLiteral("deep"), QColor(0x3E2970)},
                {QStringLiteral("accent"), QColor(0xC4B5FD)}};
    // Bars are passed as finished heights and flags, so the component doesn't have to scale
    // anything. A single bar that is also the last one covers the highlighted case.
    if (file == u"FocusWeekBars.qml")
        return {{QStringLiteral("bars"),
                 QVariantList{QVariantMap{{QStringLiteral("height"), 24.0},
                                          {QStringLiteral("hasValue"), true},
                                          {QStringLiteral("label"), QStringLiteral("Mo")},
                                          {QStringLiteral("last"), true}}}},
                {QStringLiteral("targetTop"), 12.0},
                {QStringLiteral("accent"), QColor(0xC4B5FD)}};
    if (file == u"GhostButton.qml")
        return {{QStringLiteral("text"), QStringLiteral("Symptom")},
                {QStringLiteral("glyph"), QString()}};
    if (file == u"GhostButtons.qml")
        return {{QStringLiteral("entries"),
                 QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("symptom")},
                                          {QStringLiteral("label"), QStringLiteral("Symptom")},
                                          {QStringLiteral("glyph"), QString()}}}}};
    if (file == u"ConditionChip.qml")
        return {{QStringLiteral("label"), QStringLiteral("Hipotiroidism")}};
    if (file == u"FocusFigure.qml")
        return {{QStringLiteral("figure"), QStringLiteral("2/3")},
                {QStringLiteral("label"), QStringLiteral("  doses today")}};
    if (file == u"GlyphLabel.qml")
        return {{QStringLiteral("text"), QStringLiteral("Your condition")},
                {QStringLiteral("glyph"), QString()}};
    if (file == u"FocusCaption.qml")
        return {{QStringLiteral("text"), QStringLiteral("Your treatment")}};
    if (file == u"OnPill.qml")
        return {{QStringLiteral("text"), QStringLiteral("Add")}};
    if (file == u"FocusMini.qml")
        return {{QStringLiteral("glyph"), QString()},
                {QStringLiteral("text"), QStringLiteral("61 bpm")}};
    // Unlike the bars above, these take a fraction of the full height and a flag for whether the
    // goal was reached, so the two samples can't be exchanged.
    if (file == u"StepsWeekBars.qml")
        return {{QStringLiteral("bars"),
                 QVariantList{QVariantMap{{QStringLiteral("fraction"), 0.5},
                                          {QStringLiteral("reached"), false}}}}};
    if (file == u"StarterHomeCard.qml")
        return {{QStringLiteral("entryId"), QStringLiteral("start_vitals")}};
    // From here the whole entry view is passed and not its classic part.
    if (file == u"HomeCaptureZone.qml")
        return {{QStringLiteral("view"), entry("capture", R"({"measure": "weight"})")}};
    // A measurement that is due and one event, so the list has rows of both sorts.
    if (file == u"HomeTodayList.qml")
        return {{QStringLiteral("view"),
                 entry("today", R"({"measure_due": "bp", "events": [{"title": "Control"}]})")}};
    if (file == u"HomeWeekNumbers.qml")
        return {
            {QStringLiteral("view"), entry("week", R"({"all": [{"key": "steps_avg", "value": 8456}],
                     "learned": {"total": 5, "this_week": 2,
                     "facts": [{"kind": "med_effect", "params": {"medication": "Sumatriptan"},
                     "new": true}]}})")}};
    // An empty carousel: the component has to come up without any card in it.
    if (file == u"HomeDarkCarousel.qml")
        return {{QStringLiteral("cards"), QVariantList{}}};
    if (file == u"HomePageOutline.qml")
        return {{QStringLiteral("twoColumns"), true}, {QStringLiteral("sideWidth"), 340}};
    // The panels take their state as flags. This one is created while loading and the
    // conversations panel below after a failure, so these two states are tried between them, and
    // neither has rows.
    if (file == u"HomeActivityPanel.qml")
        return {{QStringLiteral("loading"), true},
                {QStringLiteral("failed"), false},
                {QStringLiteral("rows"), QVariantList{}}};
    if (file == u"HomeConversationsPanel.qml")
        return {{QStringLiteral("loading"), false},
                {QStringLiteral("failed"), true},
                {QStringLiteral("count"), 0},
                {QStringLiteral("rows"), QVariantList{}}};
    // The two slot components are the ones that need the page state made at the top; it is passed
    // as a pointer and stays with the control.
    if (file == u"HomeSlot.qml")
        return {{QStringLiteral("slot"), slot},
                {QStringLiteral("page"), QVariant::fromValue(page)}};
    if (file == u"HomeSlotColumn.qml")
        return {{QStringLiteral("items"), QVariantList{slot}},
                {QStringLiteral("page"), QVariant::fromValue(page)}};
    // Reached when no branch matched. The page is deleted here and not left to the control, since
    // the search goes on in immunityProperties; deleting a child also takes it off its parent's
    // list.
    delete page;
    return {};
}

// Finds the values a component must be given at creation. The first match wins: the branches at
// the top, then the table, then the personal information cards and the helpers one after another.
// Files are known by their bare name, so a name can have only one set of values. A required
// property left out makes creation fail, while a key the component doesn't declare gives a
// warning, and the creation test doesn't accept either of them.
QVariantMap initialProperties(const QString& file, QObject* control, QObject* flickable,
                              QObject* personalInfo, QQmlEngine& engine) {
    // These parts are bound to a page state that is itself a QML type, so it is made through the
    // engine and not with new.
    static const QStringList calendarParts{
        QStringLiteral("CategoryFilterDialog.qml"), QStringLiteral("DayEventsSection.qml"),
        QStringLiteral("MobileCalendarHeader.qml"), QStringLiteral("MobileListView.qml"),
        QStringLiteral("MonthMiniCalendar.qml"),    QStringLiteral("UpcomingEventsSection.qml")};
    if (calendarParts.contains(file))
        return {{QStringLiteral("page"), QVariant::fromValue(made(engine, "CalendarPageState"))}};
    // The details block edits a form, so it gets an editor state from the same module as the page
    // state above.
    if (file == u"EventDetailsBlock.qml")
        return {{QStringLiteral("form"), QVariant::fromValue(made(engine, "EventEditorState"))}};
    // A record section's place, making its section with the page.
    if (file == u"RecordSectionSlot.qml") {
        // A component and not an item, because the slot makes the section itself. Parented to the
        // control so that it outlives the slot that uses it.
        auto* section = new QQmlComponent(&engine, control);
        section->setData("import QtQuick\nItem {}", QUrl());
        // Asks for the section to be made together with the slot, so its creation falls within
        // what the test watches.
        return {{QStringLiteral("section"), QVariant::fromValue(section)},
                {QStringLiteral("eager"), true}};
    }
    // A kept page draws its parts of the bands of the card it shows in.
    if (file == u"KeepAlivePage.qml")
        return {{QStringLiteral("card"),
                 QVariant::fromValue(made(engine, "PageCard", "Zivazivu.Features.Shell"))}};
    // The flickable serves as both the slot and its content. The band needs real items there, and
    // which ones they are doesn't matter for its creation.
    if (file == u"PageBand.qml")
        return {{QStringLiteral("card"),
                 QVariant::fromValue(made(engine, "PageCard", "Zivazivu.Features.Shell"))},
                {QStringLiteral("slot"), QVariant::fromValue(flickable)},
                {QStringLiteral("slotContent"), QVariant::fromValue(flickable)}};
    // The source names an image provider, so the engine needs that provider before the tile is
    // created; the test installs the photo providers right after making the engine.
    if (file == u"DocScanPageTile.qml")
        return {{QStringLiteral("index"), 0},
                {QStringLiteral("source"), QUrl(QStringLiteral("image://pendingphoto/1"))},
                {QStringLiteral("turns"), 1}};
    static const QStringList appointmentDocumentParts{QStringLiteral("AppointmentDocuments.qml"),
                                                      QStringLiteral("AppointmentPeriodSheet.qml"),
                                                      QStringLiteral("AppointmentPickSheet.qml")};
    // The documents block and its two sheets share one kind of state, found in the calendar module
    // that made() imports by default.
    if (appointmentDocumentParts.contains(file))
        return {{QStringLiteral("docs"),
                 QVariant::fromValue(made(engine, "AppointmentDocumentsState"))}};
    static const QStringList appointmentCards{QStringLiteral("AppointmentLocationCard.qml"),
                                              QStringLiteral("AppointmentPaymentCard.qml"),
                                              QStringLiteral("AppointmentPersonCard.qml")};
    // The cards take their two accent colours from the screen that holds them, so these are passed
    // along with the state.
    if (appointmentCards.contains(file))
        return {
            {QStringLiteral("screen"), QVariant::fromValue(made(engine, "AppointmentScreenState"))},
            {QStringLiteral("green"), QColor(0x10, 0xB9, 0x81)},
            {QStringLiteral("amber"), QColor(0xF5, 0x9E, 0x0B)}};
    // A key and label pair, the least a selectable chip needs.
    const QVariantMap choice{{QStringLiteral("key"), QStringLiteral("child")},
                             {QStringLiteral("label"), QStringLiteral("Copil")}};
    // What a view hands its delegate: the row's data and its position. Components that declare
    // both as required can't be made without them outside a view.
    const QVariantMap delegate{{QStringLiteral("modelData"), person()},
                               {QStringLiteral("index"), 0}};
    // The wellbeing views share the check-in's state; the control owns it.
    auto* today = new zivazivu::TodayMoods(control);
    // Each file that got past the branches above pays for this and the states below, also when it
    // uses none of them; the control gathers them and deletes them at the end.
    auto* wb = new zivazivu::WbPalette(control);
    // Built on the moods made just before, which it takes by reference, so those have to exist
    // first.
    auto* picker = new zivazivu::WellbeingPickerState(*today, {}, control);
    const QColor accent(0xE0, 0x45, 0x7B);
    // The picker and the colours together, as five of the table's entries take exactly this pair
    // or a subset of it through their own maps.
    const QVariantMap checkIn{{QStringLiteral("picker"), QVariant::fromValue(picker)},
                              {QStringLiteral("wb"), QVariant::fromValue(wb)}};
    // A copy of the common person with three more keys for the care views. insert would replace a
    // key of the same name, and the rest of the person stays as it was.
    QVariantMap carePerson = person();
    carePerson.insert({{QStringLiteral("name"), QStringLiteral("Ioana Popescu")},
                       {QStringLiteral("middleColor"), QColor(0xDB, 0x27, 0x77)},
                       {QStringLiteral("on"), true}});
    // The AI cards are each given a state object and not a view map, so the object has to live as
    // long as the card; the control sees to that.
    const QVariantMap aiQuestion{
        {QStringLiteral("card"), QVariant::fromValue(aiQuestionState(control))}};
    const QVariantMap aiLinks{{QStringLiteral("card"), QVariant::fromValue(aiLinksState(control))}};
    const QVariantMap aiLearned{
        {QStringLiteral("card"), QVariant::fromValue(aiLearnedState(control))}};
    // Shared by the large code and the medical card, which show the same screen's data. Only one
    // of them is created in a test.
    auto* emergency = new zivazivu::EmergencyCardScreenState(control);
    // An active grant that may be revoked and isn't being revoked yet. The dates are display
    // texts, and the organisation is empty, so the card has to manage without one.
    const QVariantMap grant{{QStringLiteral("patientId"), QStringLiteral("pat-101")},
                            {QStringLiteral("id"), QStringLiteral("g-1")},
                            {QStringLiteral("title"), QStringLiteral("Cabinet Dr. Ionescu")},
                            {QStringLiteral("organization"), QString()},
                            {QStringLiteral("status"), QStringLiteral("active")},
                            {QStringLiteral("statusLabel"), QStringLiteral("Activ")},
                            {QStringLiteral("scopes"), QStringList{QStringLiteral("Citire")}},
                            {QStringLiteral("grantedAt"), QStringLiteral("3 iun., 09:00")},
                            {QStringLiteral("expiresAt"), QStringLiteral("niciodată")},
                            {QStringLiteral("lastAccess"), QStringLiteral("niciodată")},
                            {QStringLiteral("accessCount"), QStringLiteral("0")},
                            {QStringLiteral("revocable"), true},
                            {QStringLiteral("revoking"), false}};
    // A document card as the library's state gives it, its file not known yet.
    const QVariantMap documentCard{
        {QStringLiteral("id"), 1011},
        {QStringLiteral("kind"), 0},
        {QStringLiteral("text"), QStringLiteral("Analize · 2")},
        {QStringLiteral("count"), 2},
        {QStringLiteral("selected"), false},
        {QStringLiteral("title"), QStringLiteral("Buletin de analize septembrie")},
        {QStringLiteral("color"), QColor(0x7C, 0x3A, 0xED)},
        {QStringLiteral("meta"), QStringLiteral("Analize · 18 sept. 2026")},
        {QStringLiteral("summary"), QStringLiteral("TSH în limite normale.")},
        {QStringLiteral("thumb"),
         QVariantMap{{QStringLiteral("state"), QStringLiteral("pending")}}}};
    // The table for components that have no helper of their own. Its values are computed for each
    // file that gets here, before the lookup: sunweaveState alone runs twice, so these files need
    // the seed file in place even if they don't show that card. An entry must not be empty, or the
    // component gets nothing just as if it weren't listed.
    const QHash<QString, QVariantMap> given{
        {QStringLiteral("AiFrame.qml"),
         {{QStringLiteral("title"), QStringLiteral("Linked automatically")}}},
        {QStringLiteral("AiHomeCard.qml"),
         {{QStringLiteral("entryId"), QStringLiteral("ai_links")},
          {QStringLiteral("card"), QVariant::fromValue(aiLinksState(control))}}},
        {QStringLiteral("AiLearnedCard.qml"), aiLearned},
        {QStringLiteral("AssistantHomeCard.qml"), {{QStringLiteral("view"), assistantCard()}}},
        {QStringLiteral("AiLinkBadge.qml"),
         {{QStringLiteral("type"), QStringLiteral("symptom")},
          {QStringLiteral("kind"), QStringLiteral("illness")}}},
        {QStringLiteral("AiLinksCard.qml"), aiLinks},
        {QStringLiteral("AiOptionButton.qml"),
         {{QStringLiteral("label"), QStringLiteral("A little")}}},
        {QStringLiteral("AiQuestionCard.qml"), aiQuestion},
        {QStringLiteral("AiRing.qml"), {{QStringLiteral("fraction"), 0.57}}},
        {QStringLiteral("ActivitySheet.qml"),
         {{QStringLiteral("title"), QStringLiteral("Activitatea aplicației")},
          {QStringLiteral("patientId"), QStringLiteral("pat-101")},
          {QStringLiteral("grantId"), QStringLiteral("g-1")}}},
        {QStringLiteral("BigQr.qml"), {{QStringLiteral("screen"), QVariant::fromValue(emergency)}}},
        {QStringLiteral("CardField.qml"),
         {{QStringLiteral("field"),
           QVariantMap{{QStringLiteral("key"), QStringLiteral("show_allergies")},
                       {QStringLiteral("label"), QStringLiteral("ALERGII")},
                       {QStringLiteral("value"), QStringLiteral("Penicilină")},
                       {QStringLiteral("present"), true},
                       {QStringLiteral("action"), QStringLiteral("allergies")}}}}},
        {QStringLiteral("DocCard.qml"),
         {{QStringLiteral("card"), documentCard}, {QStringLiteral("kindGlyph"), QString()}}},
        {QStringLiteral("DocKindChips.qml"),
         {{QStringLiteral("chips"), QVariantList{documentCard}}}},
        {QStringLiteral("DocThumb.qml"),
         {{QStringLiteral("thumb"), documentCard.value(QStringLiteral("thumb"))},
          {QStringLiteral("kindColor"), QColor(0x7C, 0x3A, 0xED)},
          {QStringLiteral("kindGlyph"), QString()}}},
        {QStringLiteral("GrantCard.qml"), {{QStringLiteral("grant"), grant}}},
        {QStringLiteral("ImportItemRow.qml"),
         {{QStringLiteral("item"),
           QVariantMap{{QStringLiteral("key"), 2},
                       {QStringLiteral("skipped"), false},
                       {QStringLiteral("title"), QStringLiteral("Penicilină")},
                       {QStringLiteral("subtitle"), QStringLiteral("Alergie · 2009-07-14")},
                       {QStringLiteral("checked"), true}}}}},
        {QStringLiteral("HomeStatCard.qml"), {{QStringLiteral("card"), ageStatCard()}}},
        {QStringLiteral("SunweaveCard.qml"),
         {{QStringLiteral("card"), QVariant::fromValue(sunweaveState(control))}}},
        {QStringLiteral("SunweaveTile.qml"),
         {{QStringLiteral("tile"), sunweaveState(control)->tiles().value(1)},
          {QStringLiteral("tone"), QColor(0x25, 0x63, 0xEB)}}},
        {QStringLiteral("HomeSettingsGoalRow.qml"),
         {{QStringLiteral("goal"), QVariantMap{{QStringLiteral("id"), QStringLiteral("fitness")},
                                               {QStringLiteral("label"), QStringLiteral("Fitness")},
                                               {QStringLiteral("icon"), QString()},
                                               {QStringLiteral("on"), true}}}}},
        {QStringLiteral("HomeSettingsWidgetRow.qml"),
         {{QStringLiteral("card"),
           QVariantMap{{QStringLiteral("id"), QStringLiteral("week")},
                       {QStringLiteral("label"), QStringLiteral("Săptămâna")},
                       {QStringLiteral("hint"), QString()},
                       {QStringLiteral("fixed"), false},
                       {QStringLiteral("choice"), QStringLiteral("hide")},
                       {QStringLiteral("choiceLabel"), QStringLiteral("Niciodată")}}},
          {QStringLiteral("choices"), homeSettingsChoices()}}},
        {QStringLiteral("MedicalCard.qml"),
         {{QStringLiteral("screen"), QVariant::fromValue(emergency)}}},
        {QStringLiteral("ShareLinkRow.qml"),
         {{QStringLiteral("link"),
           QVariantMap{
               {QStringLiteral("id"), 3400},
               {QStringLiteral("title"), QStringLiteral("Dr. Irina Dobre")},
               {QStringLiteral("subtitle"), QStringLiteral("valabil până la 10 ian. 2027")},
               {QStringLiteral("url"), QStringLiteral("http://127.0.0.1:9/s/1")},
               {QStringLiteral("confirmText"), QStringLiteral("Linkul nu va mai funcționa.")}}}}},
        {QStringLiteral("StatusChip.qml"),
         {{QStringLiteral("label"), QStringLiteral("Activ")},
          {QStringLiteral("tone"), QColor(0x16, 0xA3, 0x4A)}}},
        {QStringLiteral("ConditionsHomePanel.qml"),
         {{QStringLiteral("loading"), false},
          {QStringLiteral("failed"), false},
          {QStringLiteral("ongoing"), QVariantList{}}}},
        {QStringLiteral("DayDot.qml"),
         {{QStringLiteral("mark"), QStringLiteral("open")},
          {QStringLiteral("day"), 29},
          {QStringLiteral("isToday"), true}}},
        {QStringLiteral("DimensionSwitch.qml"), checkIn},
        {QStringLiteral("InlineEditor.qml"), checkIn},
        {QStringLiteral("IntensityDial.qml"), checkIn},
        {QStringLiteral("RoundIcon.qml"), {{QStringLiteral("wb"), QVariant::fromValue(wb)}}},
        {QStringLiteral("TodayLine.qml"),
         {{QStringLiteral("today"), QVariant::fromValue(today)},
          {QStringLiteral("wb"), QVariant::fromValue(wb)}}},
        {QStringLiteral("WellbeingCard.qml"),
         {{QStringLiteral("today"), QVariant::fromValue(today)}}},
        {QStringLiteral("WellbeingChip.qml"),
         {{QStringLiteral("chip"), picker->chips().front()},
          {QStringLiteral("wb"), QVariant::fromValue(wb)},
          {QStringLiteral("accent"), accent}}},
        {QStringLiteral("WellbeingPicker.qml"), checkIn},
        {QStringLiteral("BadgeTile.qml"),
         {{QStringLiteral("tint"), QColor(0xF4, 0x3F, 0x5E)},
          {QStringLiteral("light"), QColor(0xFF, 0xE4, 0xEA)}}},
        {QStringLiteral("CarouselCard.qml"), delegate},
        {QStringLiteral("CarouselDots.qml"), {{QStringLiteral("color"), QColor(0x25, 0x63, 0xEB)}}},
        {QStringLiteral("DayCell.qml"),
         {{QStringLiteral("cell"),
           QVariantMap{{QStringLiteral("day"), 14},
                       {QStringLiteral("date"), QStringLiteral("2026-12-14")},
                       {QStringLiteral("today"), false},
                       {QStringLiteral("selected"), true},
                       {QStringLiteral("weekend"), false},
                       {QStringLiteral("dots"), QVariantList{QColor(0x9575CD)}}}}}},
        {QStringLiteral("EventCard.qml"), {{QStringLiteral("entry"), calendarEntry()}}},
        {QStringLiteral("EventCardCompact.qml"), {{QStringLiteral("entry"), calendarEntry()}}},
        {QStringLiteral("AppointmentDocRow.qml"),
         {{QStringLiteral("row"),
           QVariantMap{{QStringLiteral("id"), 5},
                       {QStringLiteral("title"), QStringLiteral("EKG")},
                       {QStringLiteral("date"), QStringLiteral("2 nov 2026")},
                       {QStringLiteral("report"), false},
                       {QStringLiteral("kind"), 3},
                       {QStringLiteral("color"), QColor(0x25, 0x63, 0xEB)}}}}},
        {QStringLiteral("AppointmentPill.qml"),
         {{QStringLiteral("text"), QStringLiteral("150 lei")}}},
        {QStringLiteral("AppointmentSection.qml"),
         {{QStringLiteral("title"), QStringLiteral("Plată")}}},
        {QStringLiteral("OwnerChip.qml"), {{QStringLiteral("owner"), QStringLiteral("Ioana")}}},
        {QStringLiteral("PhoneHintCard.qml"),
         {{QStringLiteral("text"), QStringLiteral("Telefon")}}},
        {QStringLiteral("SuggestionList.qml"),
         {{QStringLiteral("rows"),
           QVariantList{QVariantMap{{QStringLiteral("index"), 0},
                                    {QStringLiteral("name"), QStringLiteral("Dr. Ana Pop")},
                                    {QStringLiteral("line"), QStringLiteral("Cardiologie")},
                                    {QStringLiteral("saved"), true},
                                    {QStringLiteral("starred"), true}}}}}},
        {QStringLiteral("ChoiceChip.qml"), choice},
        {QStringLiteral("ContactAction.qml"),
         {{QStringLiteral("glyph"), QStringLiteral("\ue133")},
          {QStringLiteral("tint"), QColor(0x3B, 0x5B, 0xDB)}}},
        {QStringLiteral("ColorSwatch.qml"),
         {{QStringLiteral("key"), QStringLiteral("rose")},
          {QStringLiteral("colors"),
           QVariant::fromValue(QList<QColor>{QColor(0xF4, 0x72, 0xB6), QColor(0xDB, 0x27, 0x77)})},
          {QStringLiteral("selected"), true},
          {QStringLiteral("label"), QString()}}},
        {QStringLiteral("FocusFollower.qml"),
         {{QStringLiteral("flickable"), QVariant::fromValue(flickable)}}},
        {QStringLiteral("FocusRing.qml"),
         {{QStringLiteral("control"), QVariant::fromValue(control)}}},
        {QStringLiteral("RowHighlight.qml"),
         {{QStringLiteral("control"), QVariant::fromValue(control)}}},
        {QStringLiteral("GridBadge.qml"), delegate},
        {QStringLiteral("AdminPicker.qml"), {{QStringLiteral("label"), QStringLiteral("Tip")}}},
        {QStringLiteral("ImpactCards.qml"),
         {{QStringLiteral("split"), QVariantMap{}}, {QStringLiteral("payments"), QVariantList{}}}},
        {QStringLiteral("ImpactHero.qml"), {{QStringLiteral("hero"), QVariantMap{}}}},
        {QStringLiteral("OrgRow.qml"),
         {{QStringLiteral("org"), QVariantMap{{QStringLiteral("initial"), QStringLiteral("A")},
                                              {QStringLiteral("name"), QStringLiteral("Asociația")},
                                              {QStringLiteral("category"), QStringLiteral("ONG")},
                                              {QStringLiteral("amount"), QStringLiteral("12 EUR")},
                                              {QStringLiteral("subtitle"), QString()}}}}},
        {QStringLiteral("PublicCard.qml"), {{QStringLiteral("month"), QVariantMap{}}}},
        {QStringLiteral("PeopleFilter.qml"),
         {{QStringLiteral("people"), QVariantList{carePerson}},
          {QStringLiteral("selectedId"), QVariant::fromValue(nullptr)}}},
        {QStringLiteral("PersonToggle.qml"), {{QStringLiteral("person"), carePerson}}},
        {QStringLiteral("SoftGlow.qml"), {{QStringLiteral("tint"), QColor(0x22, 0xB8, 0xE8)}}},
        {QStringLiteral("PersonMenuTool.qml"),
         {{QStringLiteral("glyph"), QStringLiteral("\ue1df")},
          {QStringLiteral("label"), QStringLiteral("QR code for Ioana")}}},
        {QStringLiteral("BloodDropRing.qml"),
         {{QStringLiteral("geometry"),
           QVariant::fromValue(new zivazivu::BloodDropGeometry(control))},
          {QStringLiteral("front"), true}}},
    };
    // The personal information page's cards are given its state.
    static const QStringList personalInfoCards{
        u"AccountCard.qml"_qs,    u"BirthCard.qml"_qs,       u"BloodTypeCard.qml"_qs,
        u"GenderCard.qml"_qs,     u"HeightCard.qml"_qs,      u"IdentityCard.qml"_qs,
        u"InfoHeaderCard.qml"_qs, u"NationalityCard.qml"_qs, u"SavePill.qml"_qs};
    // The state comes from the caller, which keeps it on its stack and destroys it only after the
    // component.
    if (personalInfoCards.contains(file))
        return {{QStringLiteral("page"), QVariant::fromValue(personalInfo)}};
    // Asks contains() first, so the lookup is made only for a known name and the helpers get their
    // turn for the rest.
    if (given.contains(file))
        return given.value(file);
    // The start of the chain. Each helper answers with an empty map for files it doesn't know, and
    // the next is asked. Most of them build their samples and states before they look at the name,
    // so a file late in the chain runs the earlier helpers in full, and a sample that throws in
    // one of them fails tests of unrelated files too.
    if (QVariantMap weighIn = weighInProperties(file, control); !weighIn.isEmpty())
        return weighIn;
    if (const QVariantMap symptom = symptomProperties(file, control); !symptom.isEmpty())
        return symptom;
    if (const QVariantMap activity = activityProperties(file); !activity.isEmpty())
        return activity;
    if (const QVariantMap sleep = sleepProperties(file); !sleep.isEmpty())
        return sleep;
    if (const QVariantMap vitals = vitalsProperties(file); !vitals.isEmpty())
        return vitals;
    if (const QVariantMap nutrition = nutritionProperties(file); !nutrition.isEmpty())
        return nutrition;
    if (const QVariantMap lab = labProperties(file, control); !lab.isEmpty())
        return lab;
    // The scan helper turns away other files before it makes anything, so it adds nothing for
    // those that pass through.
    if (const QVariantMap scan = scanProperties(file, control); !scan.isEmpty())
        return scan;
    if (const QVariantMap medications = medicationsProperties(file, control);
        !medications.isEmpty())
        return medications;
    if (const QVariantMap assistant = assistantProperties(file, control); !assistant.isEmpty())
        return assistant;
    if (const QVariantMap reports = reportsProperties(file, control); !reports.isEmpty())
        return reports;
    // Stands near the end, after the table and the other helpers, so a name that appears earlier
    // never reaches its branches.
    if (const QVariantMap home = homeProperties(file, control); !home.isEmpty())
        return home;
    // The last helper, whose answer is returned as it is. For a file that is listed nowhere this
    // is an empty map, which suits a component without required properties; for one that has them,
    // creation fails and the test says so.
    return immunityProperties(file);
}

// What collectTexts gathers on its walk. seen stops an object from being visited twice, which
// matters because items are reached both as children and as visual children. The texts are guarded
// pointers, as making a later popup may delete a text found before. styleDrawn is a set of
// addresses used only for comparison.
struct SceneTexts {
    QSet<QObject*> seen;
    QList<QPointer<QObject>> texts;
    // Drawn by the style but showing what the screen gives it: a dialog's
    // title and a tooltip's text.
    QSet<QObject*> styleDrawn;
};

// Compares C++ class names up the chain of base classes, so the test can recognise Qt Quick's
// private types without including their headers. A Label, for example, is a QQuickLabel and
// matches QQuickText through its base class; a type defined in QML matches through the C++ class
// it extends.
bool inherits(const QObject* object, QLatin1StringView className) {
    for (const QMetaObject* type = object->metaObject(); type; type = type->superClass()) {
        if (QLatin1StringView(type->className()) == className)
            return true;
    }
    return false;
}

// Every text item under `object`, the contents of its popups included, those
// made only when first asked for among them.
void collectTexts(QObject* object, SceneTexts& scene, bool styleDrawn = false) {
    // The null check lets the callers pass on whatever a property held: a popup without a header
    // gives null and ends here.
    if (object == nullptr || scene.seen.contains(object))
        return;
    scene.seen.insert(object);
    // Text and Label come under the first name, TextEdit and TextArea under the second. Both have
    // a textFormat that can make them read markup; a TextInput has none and isn't gathered.
    if (inherits(object, QLatin1StringView("QQuickText")) ||
        inherits(object, QLatin1StringView("QQuickTextEdit"))) {
        scene.texts.append(object);
        if (styleDrawn)
            scene.styleDrawn.insert(object);
    } else if (inherits(object, QLatin1StringView("QQuickPopup"))) {
        // A popup isn't an item, and its parts are reached through its properties. The flag says
        // whose words a part shows: a tooltip's content and a dialog's header are drawn by the
        // style but filled by the screen, so they are marked, while background and footer keep the
        // flag they inherit. These visits have to come before the general loop below: an object is
        // recorded on its first visit, and a header found there first would lose its mark.
        const bool tip = inherits(object, QLatin1StringView("QQuickToolTip"));
        collectTexts(object->property("contentItem").value<QObject*>(), scene, styleDrawn || tip);
        collectTexts(object->property("background").value<QObject*>(), scene, styleDrawn);
        collectTexts(object->property("header").value<QObject*>(), scene, true);
        collectTexts(object->property("footer").value<QObject*>(), scene, styleDrawn);
    } else if (QLatin1StringView(object->metaObject()->className())
                   .startsWith(QLatin1StringView("OnDemandPopup"))) {
        // A function written in QML without a return type gives back a QVariant, so that is what
        // must be passed to receive it. If the call fails the variant stays invalid and the visit
        // ends at the null check.
        QVariant made;
        QMetaObject::invokeMethod(object, "made", Q_RETURN_ARG(QVariant, made));
        collectTexts(made.value<QObject*>(), scene, styleDrawn);
    }
    // A popup made on the way may remake or delete what was listed: each is
    // visited only while it lives.
    QList<QPointer<QObject>> children(object->children().begin(), object->children().end());
    // An item's visual children can have another object as their parent, so both lists are needed.
    // Those that appear in both are skipped on the second visit.
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        for (QQuickItem* child : item->childItems())
            children.append(child);
    }
    for (const QPointer<QObject>& child : children) {
        // The pointer becomes null if an earlier visit in this loop has deleted the object.
        if (child)
            collectTexts(child, scene, styleDrawn);
    }
}

// Texts that would read their text as markup, each with where it stands.
QStringList markupTexts(QObject* root) {
    // Lives for one call, so each call walks the tree afresh.
    SceneTexts scene;
    collectTexts(root, scene);
    QStringList found;
    for (QObject* text : scene.texts) {
        // A Text that sets no format is AutoText, which switches to rich text when the content
        // looks like markup, so leaving the property out counts the same as asking for markup.
        // Plain text has to be set explicitly to pass here.
        if (text == nullptr || text->property("textFormat").toInt() == Qt::PlainText)
            continue;
        // The context tells which QML file the text was written in, which decides below whether it
        // belongs to the application or to Qt's own controls, and gives the place to report.
        const QQmlContext* context = qmlContext(text);
        // Qt's controls draw the labels and placeholders that the screens
        // give them from the catalogue; a title or a tip they draw may be a
        // server's text.
        if (context == nullptr ||
            (context->baseUrl().toString().startsWith(QLatin1String("qrc:/qt-project.org/")) &&
             !scene.styleDrawn.contains(text)))
            continue;
        found.append(QStringLiteral("%1 \"%2\"")
                         .arg(context->baseUrl().toString(), text->property("text").toString()));
    }
    return found;
}

} // namespace

// Creates the component as the application would and expects it to exist, to give no warning and
// to hold only plain texts. The locals are destroyed in reverse order, which the setup relies on:
// the tested object goes first, then the personal information state, then the control with the
// states it owns, and the engine after them. Keep the object declared last.
TEST_P(QmlFile, InstantiatesWithoutWarningsAndShowsPlainText) {
    // The root's state reads the saved choices.
    MemoryPreferencesStore::installFresh();
    QQmlEngine engine;
    // Lets imports of the application's modules be found among the resources; without it both the
    // component and the objects from made() would fail to resolve their types.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The photo providers the application installs.
    zivazivu::installSymptomPhotoImages(engine);
    // Set up before any component is made, so that warnings from the helpers' objects count as
    // well as those from the tested file.
    QmlWarningCatcher catcher(engine);
    QQmlComponent controlComponent(&engine);
    // A row, which is a control too: the files that need either take it.
    controlComponent.setData("import QtQuick.Controls\nItemDelegate {}", QUrl());
    // Besides serving as a value for the focus and highlight components, the control is the parent
    // of most of the states made for this test, so deleting it cleans them up.
    std::unique_ptr<QObject> control(controlComponent.create());
    // The assertions stop the test at once, since the steps after them use these objects.
    ASSERT_TRUE(control) << controlComponent.errorString().toStdString();
    QQmlComponent flickableComponent(&engine);
    flickableComponent.setData("import QtQuick\nFlickable {}", QUrl());
    std::unique_ptr<QObject> flickable(flickableComponent.create());
    ASSERT_TRUE(flickable) << flickableComponent.errorString().toStdString();
    // Loaded from the resources, so it is compiled by the time the constructor returns and its
    // readiness can be checked directly.
    QQmlComponent component(&engine, QUrl(url()));
    // Qt 6.4 crashes creating a component that did not compile.
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    // Declared before the tested object, so that it is still there while the object's bindings are
    // being taken down.
    zivazivu::PersonalInfoPageState personalInfo;
    // The values are set while the object is being made, before its bindings settle, which is what
    // required properties demand. Setting them afterwards would be too late.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        initialProperties(fileName(), control.get(), flickable.get(), &personalInfo, engine)));
    // Null here usually means a required property was not given: add the file with its values to
    // initialProperties or to one of the helpers.
    ASSERT_TRUE(object) << component.errorString().toStdString();
    // Lets calls and events that were queued during creation run, so that warnings they cause are
    // already caught when the list is read in the next step.
    QCoreApplication::processEvents();
    EXPECT_TRUE(catcher.warnings().isEmpty())
        << catcher.warnings().join(QLatin1Char('\n')).toStdString();
    // A name or a server's text in a rich text would render its markup.
    EXPECT_TRUE(markupTexts(object.get()).isEmpty())
        << markupTexts(object.get()).join(QLatin1Char('\n')).toStdString();
}

// Reads the file's text and creates nothing, so it also covers tips that would appear only after
// some action.
TEST_P(QmlFile, ShowsTipsOnlyThroughTheApplicationsToolTip) {
    // The attached tooltip reads its text as markup; AppToolTip does not.
    if (fileName() == u"AppToolTip.qml")
        return;
    // The word boundary keeps the application's own type out: in "AppToolTip {" there is none
    // before "ToolTip". It finds "ToolTip.text" and "ToolTip {" alike. The whole text is searched,
    // so these words in a comment count too.
    EXPECT_FALSE(source().contains(QRegularExpression(QStringLiteral("\\bToolTip\\s*[.{]"))));
}

// Works like the tooltip test: the one file that wraps the type is let through, and the others
// have to use the wrapper.
TEST_P(QmlFile, ShowsChoicesOnlyThroughTheKitsComboBox) {
    // The style's own options read their texts as markup; KitComboBox's do not.
    if (fileName() == u"KitComboBox.qml")
        return;
    // Needs an opening brace after the name, so a mere mention passes. "KitComboBox {" isn't found
    // for want of a word boundary, while a qualified "T.ComboBox {" is, since the dot makes one.
    EXPECT_FALSE(source().contains(QRegularExpression(QStringLiteral("\\bComboBox\\s*\\{"))));
}

// Finds three ways of writing a fixed colour: a quoted hex value such as "#fff", a call such as
// Qt.rgba(, and one of the listed names as a whole string. "transparent" isn't on the list and so
// may be used, as it looks the same in both themes.
TEST_P(QmlFile, DrawsWithTheThemesTokens) {
    // A literal colour stays light in the dark theme.
    static const QRegularExpression literal(
        QStringLiteral("\"#[0-9A-Fa-f]{3,8}\"|\\bQt\\.(rgba|rgb|hsla|hsva)\\s*\\(|"
                       "\"(white|black|red|green|blue|grey|gray|yellow)\""));
    // The first match is enough to fail the test, and its text is printed; a file with several
    // shows the next one after the first is gone.
    const QRegularExpressionMatch found = literal.match(source());
    EXPECT_FALSE(found.hasMatch()) << found.captured().toStdString();
}

// What the user reads comes from the catalogue: a property they see is never
// bound to a string literal with letters in it. Names and samples that read
// the same in every language are the exceptions.
TEST_P(QmlFile, ShowsNoBareTextLiteral) {
    // Matches a line that begins with one of these properties and captures what follows the colon.
    // The name has to open the line, so "text: x" is looked at, whereas a property such as
    // iconText isn't. A new property whose value the user reads has to be added to this list to be
    // checked.
    static const QRegularExpression visible(
        QStringLiteral("^\\s*(?:text|placeholderText|title|label|tip|tooltip|message|"
                       "primaryLabel|secondaryLabel|doneLabel|backLabel|subtitle|caption|"
                       "heading|displayText|Accessible\\.name|Accessible\\.description|"
                       "ToolTip\\.text)\\s*:(.*)$"));
    // A quoted string, with escaped characters taken in pairs, so that an escaped quote inside it
    // doesn't end it early. The first group is the content without the quotes.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    // Matches a lookup in the catalogue together with its key. It is taken out of the line before
    // the search, as the quoted key would otherwise count as a text.
    static const QRegularExpression catalogueKey(QStringLiteral("L10n\\.t\\[\"[^\"]*\"\\]"));
    // Two letters of any script with anything between them. "kg" and "a 1 b" match; a single
    // letter, digits and punctuation such as "%1 · %2" don't.
    static const QRegularExpression letters(QStringLiteral("\\p{L}.*\\p{L}"));
    // The report's "Format" and a file tile's "PDF" mark are fixed words in
    // every language.
    static const QStringList sameEverywhere{QStringLiteral("Zivazivu"), QStringLiteral("ABCD-EFGH"),
                                            QStringLiteral("AI"), QStringLiteral("Format"),
                                            QStringLiteral("PDF")};
    const QString url = QString::fromUtf16(GetParam());
    QFile file(QLatin1Char(':') + QUrl(url).path());
    // Opens the file itself instead of calling source(): inside a test body a failed assertion can
    // end the test, so an unread file isn't taken for one without texts.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << url.toStdString();
    QStringList bare;
    int number = 0;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Counted before any line is skipped, so the numbers in the message start at 1 and agree
        // with an editor's.
        ++number;
        // With the key gone, text: L10n.t["save"] leaves nothing quoted and passes. Other strings
        // on the same line stay and are still checked, and the untouched line is what gets
        // reported.
        const QString code = QString(line).remove(catalogueKey);
        if (code.trimmed().startsWith(u"//"))
            continue;
        // qsTr belongs to Qt's own translation system and not to this catalogue, so it is reported
        // wherever it stands, not just after a visible property.
        if (code.contains(u"qsTr("))
            bare.append(QString::number(number) + QStringLiteral(": ") + line.trimmed());
        const QRegularExpressionMatch property = visible.match(code);
        if (!property.hasMatch())
            continue;
        // Goes through every string after the colon, so both arms of a choice such as on ? "Da" :
        // "Nu" are looked at, and each one found adds its line to the list.
        for (auto it = literal.globalMatch(property.captured(1)); it.hasNext();) {
            const QString text = it.next().captured(1);
            if (!text.startsWith(u"\\u") && letters.match(text).hasMatch() &&
                !sameEverywhere.contains(text))
                bare.append(QString::number(number) + QStringLiteral(": ") + line.trimmed());
        }
    }
    // All the lines are gathered first and printed together, so one run shows everything there is
    // to move into the catalogue.
    EXPECT_TRUE(bare.isEmpty()) << bare.join(u'\n').toStdString();
}

// Runs the tests above once for each URL in kQmlFiles, named by testName. A new QML file is
// covered as soon as its URL is in that array; if it has required properties, initialProperties
// has to learn its name as well.
INSTANTIATE_TEST_SUITE_P(Modules, QmlFile, ::testing::ValuesIn(kQmlFiles), testName);
