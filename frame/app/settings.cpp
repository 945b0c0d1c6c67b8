#include "settings.h"

#include "checkboxes.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace frame {

namespace {

QString buttonValue(const QAbstractButton* b) {
    return b->isChecked() ? u"on"_s : u"off"_s;
}

// The set a radio button chooses from: its button group, or else the radio buttons beside it.
QString groupOf(const QAbstractButton* b) {
    const QObject* set = b->group() ? static_cast<const QObject*>(b->group()) : b->parentWidget();
    return QString::number(reinterpret_cast<quintptr>(set));
}

// A caption as a list shows it: without shortcut marks and the colon at its end.
QString plainCaption(QString caption) {
    caption.remove(u'&');
    caption = caption.trimmed();
    while (caption.endsWith(u':')) caption = caption.chopped(1).trimmed();
    return caption;
}

// The caption beside a field: the label that names it, or its accessible name.
QString fieldCaption(QWidget& window, SettingsField* field) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() == field) return plainCaption(label->text());
    return plainCaption(field->accessibleName());
}

QWidget* findControl(QWidget& window, const QStringList& groups, const QString& name) {
    for (QWidget* w : settingsControls(window, groups))
        if (w->objectName() == name) return w;
    return nullptr;
}

} // namespace

QStringList defaultSettingsGroups() {
    return {u"Instellingen"_s};
}

QList<Setting> describeSettings(QWidget& window, const QStringList& groups) {
    QList<Setting> settings;
    for (QWidget* w : settingsControls(window, groups)) {
        Setting s;
        s.name = w->objectName();
        if (auto* field = qobject_cast<SettingsField*>(w)) {
            s.kind = Setting::Kind::Number;
            s.caption = fieldCaption(window, field);
            s.value = field->text();
            s.maxLength = field->maxLength();
            const SettingsField::Range range = field->presetRange();
            s.minimum = range.minimum;
            s.maximum = range.maximum;
            s.meanings = range.meanings;
        } else {
            auto* button = static_cast<QAbstractButton*>(w);
            s.kind =
                qobject_cast<QRadioButton*>(w) ? Setting::Kind::Radio : Setting::Kind::CheckBox;
            s.caption = plainCaption(button->text());
            if (s.caption.isEmpty()) s.caption = plainCaption(button->accessibleName());
            if (const QVariant own = w->property(kSettingCaption); own.isValid())
                s.caption = own.toString();
            s.value = buttonValue(button);
            if (s.kind == Setting::Kind::Radio) {
                s.group = groupOf(button);
                s.together = Setting::Together::OneOf;
            } else if (const QStringList set = boxSetOf(button); !set.isEmpty()) {
                s.group = set.join(u'/');
                s.together = boxSetRule(button);
                s.groupNames = set;
            }
        }
        // A box the window keeps out of the pupil's reach from the start stays as it is.
        if (!w->isEnabled()) s.kind = Setting::Kind::Fixed;
        settings << s;
    }
    // The radio buttons of one set, named together.
    for (Setting& s : settings)
        if (s.kind == Setting::Kind::Radio)
            for (const Setting& other : settings)
                if (other.kind == Setting::Kind::Radio && other.group == s.group)
                    s.groupNames << other.name;
    return settings;
}

void applyFieldValue(SettingsField* field, const QString& value) {
    QWidget* window = field->window();
    if (!field->isVisibleTo(window)) {
        // Out of sight the pupil could not type it; the window reads it when it shows the field.
        field->setText(value.trimmed());
        field->remember();
        return;
    }
    // The steps of a pupil's edit: the field gets the focus (entered), the click, the value
    // typed into the emptied field, and leaving it (exited), which runs its checks and clamps.
    field->remember();
    Q_EMIT field->entered();
    Q_EMIT field->clicked();
    field->setText(value);
    Q_EMIT field->exited();
    field->remember(); // what it holds now is what a later edit starts from
    if (window->focusWidget() == field && !window->isVisible()) field->clearFocus();
}

void applyPresets(QWidget& window, const QList<Preset>& presets, const QStringList& groups) {
    // The boxes first: they can show a field (Delen's digits after the comma). Those turned on
    // before those turned off, so that a box can go once another of its set is on, whatever the
    // order of the presets.
    for (const QString& value : {u"on"_s, u"off"_s})
        for (const Preset& p : presets)
            if (auto* button = qobject_cast<QAbstractButton*>(findControl(window, groups, p.name));
                button && p.value == value)
                button->setChecked(p.value == u"on"_s);
    for (const Preset& p : presets)
        if (auto* field = qobject_cast<SettingsField*>(findControl(window, groups, p.name)))
            applyFieldValue(field, p.value);
}

SettingsLock::SettingsLock(QWidget& window, const QStringList& groups, const QStringList& free)
    : QObject(&window), window_(&window), groups_(groups) {
    QList<QWidget*> controls = settingsControls(window, groups);
    controls.removeIf([&](QWidget* w) { return free.contains(w->objectName()); });
    for (QWidget* w : controls) {
        Locked entry{w, {}};
        if (auto* field = qobject_cast<SettingsField*>(w)) {
            entry.value = field->text();
            connect(field, &QLineEdit::textChanged, this, &SettingsLock::scheduleRestore);
        } else {
            auto* button = static_cast<QAbstractButton*>(w);
            entry.value = buttonValue(button);
            connect(button, &QAbstractButton::toggled, this, &SettingsLock::scheduleRestore);
        }
        locked_.push_back(entry);
    }
    // The shortcuts in the settings groups that set boxes for the pupil ("Alles kiezen").
    QList<QWidget*> disabled = controls;
    for (const QString& name : groups)
        if (QWidget* group = window.findChild<QWidget*>(name))
            for (ClickableLabel* shortcut : group->findChildren<ClickableLabel*>())
                disabled << shortcut;
    for (QWidget* w : disabled) {
        w->setEnabled(false);
        w->installEventFilter(this);
    }
}

bool SettingsLock::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        // Enabled again by the window's own rules: disabled at once, before any input reaches it.
        auto* w = static_cast<QWidget*>(watched);
        if (w->isEnabled()) w->setEnabled(false);
    }
    return QObject::eventFilter(watched, event);
}

void SettingsLock::scheduleRestore() {
    if (restoring_ || scheduled_) return;
    scheduled_ = true;
    // After the handler that changed it has run to its end: it may still read or set the value.
    QMetaObject::invokeMethod(this, &SettingsLock::restore, Qt::QueuedConnection);
}

void SettingsLock::restore() {
    scheduled_ = false;
    restoring_ = true;
    for (const Locked& entry : locked_) {
        if (!entry.control) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(entry.control.data())) {
            if (buttonValue(button) != entry.value) button->setChecked(entry.value == u"on"_s);
        }
    }
    for (const Locked& entry : locked_) {
        if (!entry.control) continue;
        if (auto* field = qobject_cast<SettingsField*>(entry.control.data()))
            if (field->text() != entry.value) applyFieldValue(field, entry.value);
    }
    restoring_ = false;
}

void SettingsLock::relock(const QList<Preset>& presets) {
    if (!window_) return;
    restoring_ = true;
    applyPresets(*window_, presets, groups_);
    restoring_ = false;
    const QList<Preset> present = presentValues();
    qsizetype i = 0;
    for (Locked& entry : locked_)
        if (entry.control) entry.value = present[i++].value;
}

QList<Preset> SettingsLock::lockedValues() const {
    QList<Preset> values;
    for (const Locked& entry : locked_)
        if (entry.control) values.append({entry.control->objectName(), entry.value});
    return values;
}

QList<Preset> SettingsLock::presentValues() const {
    QList<Preset> values;
    for (const Locked& entry : locked_) {
        if (!entry.control) continue;
        QString value;
        if (auto* field = qobject_cast<SettingsField*>(entry.control.data()))
            value = field->text();
        else
            value = buttonValue(static_cast<QAbstractButton*>(entry.control.data()));
        values.append({entry.control->objectName(), value});
    }
    return values;
}

} // namespace frame
