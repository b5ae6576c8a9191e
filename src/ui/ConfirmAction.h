// The question before a destructive operator action (Disconnect User, Ban
// IP, Delete User): with sessions coming and going under the pointer, a
// click must be confirmed. Its "Don't ask again" box switches the question
// off in config.ini ([Setup] ConfirmActions=0).
#pragma once

#include "core/Language.h"
#include "core/Settings.h"

#include <QString>
#include <QWidget>

namespace ui {

// True when the action may go ahead: asked and answered Yes, or not asked
// because the operator switched the question off.
bool ConfirmAction(QWidget* parent, const core::TSettings& settings,
                   const core::TLanguage& language, const QString& question);

} // namespace ui
