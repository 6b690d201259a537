// The FHIR import: a picked bundle previewed by the server, the entries to
// take ticked by the user, the ticked ones applied. The client only sends
// the bundle and shows what the server makes of it.
#pragma once

#include "features/export/import_patient.h"
#include "models/fhir_import.h"
#include "widgets/keyed_list_model.h"

#include <boost/json.hpp>

#include <QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace zivazivu {

// Each call names the person whose record it reads or joins, none for the
// active one.
struct ImportServices {
    std::function<QCoro::Task<ImportPreview>(boost::json::object, std::optional<qint64>)> preview;
    std::function<QCoro::Task<ImportResult>(boost::json::object, std::vector<qint64>,
                                            std::optional<qint64>)>
        apply;

    static ImportServices standard();
};

// The bundle of a picked file: UTF-8 JSON text (a byte-order mark skipped)
// holding an object. Anything else fails.
boost::json::object readBundle(const QByteArray& bytes);

class ImportScreenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY changed)
    Q_PROPERTY(QString pickLabel READ pickLabel NOTIFY changed)
    // "From …" (the file's own claim) or "File contents".
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    // Whom the file says it is about, to be read beside the active person.
    Q_PROPERTY(QString patientLine READ patientLine NOTIFY changed)
    // The person whose record the entries would join: the active one when
    // the file was previewed.
    Q_PROPERTY(QString personName READ personName NOTIFY changed)
    // The file is about someone else than that person: nothing is ticked
    // until the user says the entries belong to the person all the same
    // (`confirmPerson`); adding asks first until then.
    Q_PROPERTY(bool anotherPerson READ anotherPerson NOTIFY changed)
    Q_PROPERTY(bool personConfirmed READ personConfirmed NOTIFY changed)
    Q_PROPERTY(QString anotherPersonLine READ anotherPersonLine NOTIFY changed)
    Q_PROPERTY(QString counts READ counts NOTIFY changed)
    // The rows of `items` by key: a tick keeps every row, and so the
    // keyboard focus in the list.
    Q_PROPERTY(zivazivu::KeyedListModel* rows READ rows CONSTANT)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    Q_PROPERTY(QString applyLabel READ applyLabel NOTIFY changed)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY changed)
    Q_PROPERTY(QString resultTitle READ resultTitle NOTIFY changed)
    Q_PROPERTY(QString resultLine READ resultLine NOTIFY changed)
    // What of the ticked entries the server did not add: a heading, and one
    // "label · reason" line each.
    Q_PROPERTY(QString notAddedTitle READ notAddedTitle NOTIFY changed)
    Q_PROPERTY(QStringList notAdded READ notAdded NOTIFY changed)
    // What to ask before the screen is left while entries are ticked, or
    // empty.
    Q_PROPERTY(QString leaveQuestion READ leaveQuestion NOTIFY changed)
    // Files above this are refused before they are read.
    Q_PROPERTY(qint64 maxFileBytes MEMBER m_maxFileBytes NOTIFY changed)
public:
    static constexpr qint64 kDefaultMaxFileBytes = 64LL * 1024 * 1024;

    explicit ImportScreenState(QObject* parent = nullptr);
    ImportScreenState(ImportServices services, QObject* parent = nullptr);

    bool busy() const { return m_busy; }
    QString error() const { return m_error; }
    bool hasPreview() const { return m_preview.has_value(); }
    QString pickLabel() const;
    QString heading() const;
    QString patientLine() const { return m_patientLine; }
    QString personName() const;
    bool anotherPerson() const { return m_anotherPerson; }
    bool personConfirmed() const { return m_personConfirmed; }
    QString anotherPersonLine() const;
    QString counts() const;
    // [{key, skipped, title, subtitle, duplicate, checked}] in the server's
    // order.
    QVariantList items() const;
    KeyedListModel* rows() { return &m_rows; }
    QString leaveQuestion() const;
    int selectedCount() const { return static_cast<int>(m_selection.size()); }
    QString applyLabel() const;
    bool hasResult() const { return m_result.has_value(); }
    QString resultTitle() const;
    QString resultLine() const;
    QString notAddedTitle() const;
    QStringList notAdded() const;

    // Asks the file chooser for one .json file.
    Q_INVOKABLE void choose();
    // The file at the path, as the chooser would give it.
    Q_INVOKABLE void chooseFile(const QString& path);
    Q_INVOKABLE void toggle(qint64 key);
    // The entries of a file about someone else belong to the person all the
    // same: what would be ticked for the person's own file is ticked.
    Q_INVOKABLE void confirmPerson();
    // Entries of a file about someone else are added only once `confirmed`;
    // until then the question is asked.
    Q_INVOKABLE void apply(bool confirmed = false);

Q_SIGNALS:
    void changed();
    // Whether to add to the person's record what a file about someone else
    // holds.
    void confirmationAsked(const QString& question);

private:
    QCoro::Task<void> pickAndPreview(std::optional<QString> path);
    QCoro::Task<void> send();
    // Drops the previewed file, its selection and whom it is about.
    void forgetFile();
    const ImportItem* itemOf(qint64 key) const;
    // Unticks each height or BMI whose weight is not ticked: the count on
    // the button is what goes in.
    void dropUnjoined();
    // Every importable entry that is not in the record already.
    void tickStarting();
    // The rows follow the state, and so does every binding.
    void update();

    ImportServices m_services;
    bool m_busy = false;
    QString m_error;
    std::optional<boost::json::object> m_bundle;
    std::optional<ImportPreview> m_preview;
    std::optional<ImportResult> m_result;
    std::set<qint64> m_selection;
    QString m_patientLine;
    // Who was active when the file was previewed: the entries join that
    // person's record whoever is active later.
    std::optional<PatientProfile> m_person;
    // Whom the file's patients are, and which of them are someone else.
    BundlePeople m_people;
    bool m_anotherPerson = false;
    bool m_personConfirmed = false;
    KeyedListModel m_rows{this};
    qint64 m_maxFileBytes = kDefaultMaxFileBytes;
};

} // namespace zivazivu
