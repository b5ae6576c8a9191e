// The TLS page of the server settings dialog: TlsMode, the certificate and
// key files, the oldest TLS version, session reuse on data connections and
// the implicit TLS port. Loaded and saved by the dialog with its other pages.
#pragma once

#include "core/Language.h"
#include "core/TlsSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {

class TTlsPage : public QWidget {
    Q_OBJECT
  public:
    TTlsPage(const core::TLanguage& language, QWidget* parent = nullptr);

    void Load(const core::TTlsSettings& values);
    // The fields as settings; nothing (the field focused) when the port is
    // not 0 to 65535.
    std::optional<core::TTlsSettings> Values();

    // Any field the operator changed.
    std::function<void()> OnChanged;

    QComboBox* Mode() const { return mode_; }
    QLineEdit* Certificate() const { return certificate_; }
    QLineEdit* Key() const { return key_; }
    QComboBox* MinVersion() const { return minVersion_; }
    QCheckBox* RequireReuse() const { return requireReuse_; }
    QLineEdit* ImplicitPort() const { return implicitPort_; }

  private:
    void Changed();

    QComboBox* mode_;
    QLineEdit *certificate_, *key_, *implicitPort_;
    QComboBox* minVersion_;
    QCheckBox* requireReuse_;
    bool loading_ = false;
};

} // namespace ui
