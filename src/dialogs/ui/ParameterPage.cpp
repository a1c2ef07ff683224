#include "dialogs/ui/ParameterPage.h"

#include <QLineEdit>

void CParameterPage::ConnectChangeValue(QLineEdit* edit) {
  connect(edit, &QLineEdit::textEdited, this, [this] { OnChangeValue(); });
}
