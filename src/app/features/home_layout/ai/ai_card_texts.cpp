/*
 * Chooses a catalogue sentence by the kind or code in a question, option or fact and fills it with
 * values from the record's params. Each chain of comparisons ends in a fallback, so an unfamiliar
 * kind or code still yields a result instead of an error. answeredText builds on optionText, so
 * the label on a button and the one in the closing sentence agree.
 */
#include "features/home_layout/ai/ai_card_texts.h"

#include "l10n/app_localizations.h"
#include "l10n/locale_format.h"
#include "l10n/t.h"
#include "models/json_fields.h"

#include <QDateTime>

namespace zivazivu {
namespace {

QString param(const boost::json::object& params, std::string_view key) {
    return json::text(params, key, QString());
}

// Month name and day in the locale's order; the raw text when it is no time.
QString shownDate(const QString& text) {
    // Text that does not parse as an ISO date is handed back unchanged, and that includes an empty
    // string from an absent parameter.
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!time.isValid())
        return text;
    // The date follows the app's locale tag, not the catalogue the caller holds, so both have to
    // stand for the same language.
    return LocaleFormat(appLocaleTag()).skeleton(time, QStringLiteral("MMMMd"));
}

} // namespace

QString questionText(const AppLocalizations& t, const AiQuestionData& question) {
    const boost::json::object& p = question.params;
    if (question.kind == u"still_have")
        return t.aiQStillHave(param(p, "name"));
    if (question.kind == u"med_helps")
        return t.aiQMedHelps(param(p, "medication"), param(p, "symptom"));
    // Every kind not matched above is asked as "how now". questionContext branches the same way,
    // and a new kind has to be added to both or the title and its context will not belong
    // together.
    return t.aiQHowNow(param(p, "name"));
}

QString questionContext(const AppLocalizations& t, const AiQuestionData& question) {
    const boost::json::object& p = question.params;
    if (question.kind == u"still_have")
        return t.aiQStillHaveCtx(shownDate(param(p, "last_date")));
    if (question.kind == u"med_helps")
        return t.aiQMedHelpsCtx(param(p, "medication"), param(p, "symptom"));
    return t.aiQHowNowCtx();
}

QString optionText(const AppLocalizations& t, const QString& code) {
    if (code == u"still")
        return t.aiOptStill();
    // Two codes share one label, so a label cannot be turned back into its code.
    if (code == u"gone" || code == u"resolved")
        return t.aiOptGone();
    if (code == u"better")
        return t.aiOptBetter();
    if (code == u"same")
        return t.aiOptSame();
    if (code == u"worse")
        return t.aiOptWorse();
    if (code == u"yes")
        return t.imYes();
    if (code == u"little")
        return t.aiOptLittle();
    if (code == u"no")
        return t.aiOptNo();
    return code;
}

QString factText(const AppLocalizations& t, const AiFact& fact) {
    const boost::json::object& p = fact.params;
    if (fact.kind == u"med_effect") {
        const QString answer = param(p, "answer");
        const QString medication = param(p, "medication");
        const QString symptom = param(p, "symptom");
        if (answer == u"yes")
            return t.aiFactMedYes(medication, symptom);
        if (answer == u"little")
            return t.aiFactMedLittle(medication, symptom);
        // Any answer but "yes" and "little" reads as no help, an absent one too.
        return t.aiFactMedNo(medication, symptom);
    }
    if (fact.kind == u"symptom_gone")
        return t.aiFactGone(param(p, "name"));
    if (fact.kind == u"linked")
        return t.aiFactLinked(param(p, "item"), param(p, "condition"));
    // A fact of another kind shows the title sent in its params.
    return param(p, "title");
}

QString answeredText(const AppLocalizations& t, const AiQuestionData& question) {
    const QString noted = question.kind == u"med_helps" ? t.aiNotedLearned() : t.aiNoted();
    // For the answer "better" this gives the noted text, a space, the label of "better", ". " and
    // the promise. An absent answer becomes an empty code, which optionText returns as it is.
    return noted + u' ' + optionText(t, question.answer.value_or(QString())) +
           QStringLiteral(". ") + t.aiTomorrow();
}

} // namespace zivazivu
