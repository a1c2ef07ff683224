/*
 * Builds the modal About box: an information icon beside the program's name and description, with
 * an OK button below that closes it.
 */
#include "app/AboutDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle("About QOVA_GUI");
  setModal(true);

  auto* icon = new QLabel;
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);

  auto* texts = new QVBoxLayout;
  texts->addWidget(new QLabel("QOVA_GUI Version 1.0"));
  texts->addWidget(
      new QLabel("The pre- and post-processor of a two- and three-dimensional\n"
                 "model of river flow, sediment transport, water quality and\n"
                 "chemical transport."));

  auto* row = new QHBoxLayout;
  row->addWidget(icon);
  row->addLayout(texts, 1);

  // Created without a parent, like the labels; adding them to the dialog's layout makes the dialog
  // their owner.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  // Holds the dialog at its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
