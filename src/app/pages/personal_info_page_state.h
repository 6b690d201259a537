// The personal information page: the account holder's profile with its
// completeness, the photo stored at once, the height kept in the user
// settings, a local copy for when the server cannot be reached, and the
// account's log out and deletion.
#pragma once

#include "pages/personal_info_form.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>
#include <optional>

namespace zivazivu {

class NationalitySheetModel;
class SearchSheetModel;
struct PickedPayload;
struct UserSettings;
struct Country;

class PersonalInfoPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Whether the page is on screen: a page built in the background keeps
    // its failure notice until the user first sees the page it speaks of.
    Q_PROPERTY(bool inView READ inView WRITE setInView NOTIFY inViewChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool justSaved READ justSaved NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
    Q_PROPERTY(bool deleting READ deleting NOTIFY changed)
    Q_PROPERTY(bool dirty READ dirty NOTIFY changed)
    Q_PROPERTY(bool saveShown READ saveShown NOTIFY changed)
    Q_PROPERTY(QString firstName READ firstName NOTIFY changed)
    Q_PROPERTY(QString lastName READ lastName NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    // "yyyy-MM-dd", or empty.
    Q_PROPERTY(QString birthIso READ birthIso NOTIFY changed)
    Q_PROPERTY(QString birthText READ birthText NOTIFY changed)
    Q_PROPERTY(QString ageText READ ageText NOTIFY changed)
    Q_PROPERTY(QString pickerInitial READ pickerInitial NOTIFY changed)
    Q_PROPERTY(QString pickerLast READ pickerLast NOTIFY changed)
    Q_PROPERTY(QString gender READ gender NOTIFY changed)
    Q_PROPERTY(QString nationality READ nationality NOTIFY changed)
    Q_PROPERTY(QString nationalityName READ nationalityName NOTIFY changed)
    Q_PROPERTY(QString nationalityFlag READ nationalityFlag NOTIFY changed)
    Q_PROPERTY(QString bloodType READ bloodType NOTIFY changed)
    Q_PROPERTY(QString bloodTypeText READ bloodTypeText NOTIFY changed)
    Q_PROPERTY(bool hasHeight READ hasHeight NOTIFY changed)
    Q_PROPERTY(QString heightText READ heightText NOTIFY changed)
    Q_PROPERTY(double rulerValue READ rulerValue NOTIFY changed)
    // The picked photo as a data address, else the server's when it may be
    // loaded, else empty (the initials).
    Q_PROPERTY(QString photoSource READ photoSource NOTIFY changed)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY changed)
    Q_PROPERTY(int done READ done NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(double ratio READ ratio NOTIFY changed)
    // {key, label} of each missing field, in order.
    Q_PROPERTY(QVariantList missing READ missing NOTIFY changed)
    Q_PROPERTY(zivazivu::SearchSheetModel* nationalitySheet READ nationalitySheetModel CONSTANT)
public:
    using PickPhoto = std::function<QCoro::Task<std::optional<PickedPayload>>()>;
    using SignOut = std::function<QCoro::Task<void>()>;

    explicit PersonalInfoPageState(QObject* parent = nullptr);
    ~PersonalInfoPageState() override;

    // Test seams: the photo source and the sign-out.
    void setPickPhoto(PickPhoto pick);
    void setSignOut(SignOut signOut);

    bool inView() const { return m_inView; }
    void setInView(bool inView);
    bool loading() const { return m_loading; }
    bool saving() const { return m_saving; }
    bool justSaved() const { return m_justSaved; }
    bool uploading() const { return m_uploading; }
    bool deleting() const { return m_deleting; }
    bool dirty() const { return m_form.dirty(); }
    bool saveShown() const { return !m_loading && (dirty() || m_saving || m_justSaved); }
    QString firstName() const { return m_form.firstName; }
    QString lastName() const { return m_form.lastName; }
    QString displayName() const;
    QString email() const;
    QString birthIso() const { return m_form.birthText().value_or(QString()); }
    QString birthText() const;
    QString ageText() const;
    QString pickerInitial() const;
    QString pickerLast() const;
    QString gender() const { return m_form.gender; }
    QString nationality() const { return m_form.nationality.value_or(QString()); }
    QString nationalityName() const;
    QString nationalityFlag() const;
    QString bloodType() const { return m_form.bloodType.value_or(QString()); }
    QString bloodTypeText() const;
    bool hasHeight() const { return m_form.height.has_value(); }
    QString heightText() const;
    double rulerValue() const { return m_form.height.value_or(170); }
    QString photoSource() const;
    bool hasPhoto() const;
    int done() const;
    int total() const;
    double ratio() const;
    QVariantList missing() const;
    NationalitySheetModel* nationalitySheet() { return m_nationalitySheet.get(); }
    SearchSheetModel* nationalitySheetModel();
    const PersonalInfoForm& form() const { return m_form; }

    // Reads the profile, the settings and the countries; run once by the page.
    Q_INVOKABLE void start();
    Q_INVOKABLE void setFirstName(const QString& text);
    Q_INVOKABLE void setLastName(const QString& text);
    Q_INVOKABLE void chooseBirthDate(int year, int month, int day);
    Q_INVOKABLE void chooseGender(const QString& gender);
    // The sheet's answer: a code, or empty for "not specified".
    Q_INVOKABLE void chooseNationality(const QString& code);
    // The blood type sheet's answer: a code, or empty when cleared.
    Q_INVOKABLE void chooseBloodType(const QString& code);
    Q_INVOKABLE void setHeight(double value);
    // Readies the nationality sheet with the countries and the choice.
    Q_INVOKABLE void prepareNationalitySheet();
    // The anchor of a missing field's card, empty for an unknown key.
    Q_INVOKABLE static QString anchorOf(const QString& key);
    Q_INVOKABLE void save();
    Q_INVOKABLE void changeAvatar();
    // After the user confirmed.
    Q_INVOKABLE void removeAvatar();
    Q_INVOKABLE bool canRemoveAvatar() const { return hasPhoto() && !m_uploading; }
    Q_INVOKABLE void logout();
    Q_INVOKABLE void deleteAccount();

    QCoro::Task<void> load();
    QCoro::Task<void> loadCountries();
    QCoro::Task<void> saveNow();
    QCoro::Task<void> changeAvatarNow();
    QCoro::Task<void> removeAvatarNow();
    QCoro::Task<void> logoutNow();
    QCoro::Task<void> deleteAccountNow();

Q_SIGNALS:
    void changed();
    void inViewChanged();
    // The page brings this card into view ("photo", "identity", "birth",
    // "gender", "nationality", "height").
    void scrollRequested(const QString& anchor);

private:
    void announce();
    void noticeWhenInView(const QString& text);
    void endJustSavedLater();
    // Shows `bytes` until the next call; none shows the stored photo again.
    void showPickedPhoto(const std::optional<QByteArray>& bytes);
    // Takes in a blood type stored on the holder's own person elsewhere.
    void followHolderBloodType();

    PersonalInfoForm m_form;
    std::unique_ptr<UserSettings> m_settings;
    // Whether m_settings came from the server, so a save may write them.
    bool m_settingsRead = false;
    QList<Country> m_countries;
    // The key of the photo being uploaded among the pending photos; empty
    // without one.
    QString m_pickedPhoto;
    std::unique_ptr<NationalitySheetModel> m_nationalitySheet;
    PickPhoto m_pickPhoto;
    SignOut m_signOut;
    bool m_started = false;
    bool m_inView = false;
    QString m_heldNotice;
    bool m_loading = true;
    bool m_saving = false;
    bool m_justSaved = false;
    bool m_uploading = false;
    bool m_deleting = false;
    bool m_leaving = false;
    // The holder's own person's blood type as last seen in the people.
    std::optional<QString> m_holderBlood;
};

} // namespace zivazivu
