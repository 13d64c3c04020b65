#pragma once

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// A label's caption as the name of its box in a message: no accelerator, no closing colon.
QString FieldName(const QLabel *label);

// A box and the label that names it.
struct NamedBox
{
  QLineEdit *edit;
  QLabel *label;
};

// Texts travel to the cameras as code-page bytes: a character the code page lacks would arrive
// as another one (a camera "accepting" a name or account the user never typed). The first box
// whose text does not fit is named in a warning owned by `owner` and takes the focus; true when
// every text fits.
bool TextsFitCodePage(QWidget *owner, const QString &caption, const QList<NamedBox> &boxes);
// The same for texts that go into the records of cameras of the given families (a name): only a
// family whose texts travel in the code page can refuse one (see core/RecordText.h).
bool TextsFitRecords(QWidget *owner, const QString &caption, const QList<NamedBox> &boxes,
                     const QList<int> &families);
