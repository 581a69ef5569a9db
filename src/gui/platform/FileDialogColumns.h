#pragma once

class QFileDialog;

// The detail view of Qt's own file dialog is laid out for short Latin texts ("mp3Folder",
// "10/29/81 02:02PM"), and Japanese ones are cut: "平…ト" for the type, "11…イト" for a size,
// and a long list name loses its middle. Once a folder is listed its columns take the width of
// their widest entry and the dialog widens, as far as the screen allows, to show them all. Where
// the screen is too narrow for that, a long name keeps the width Qt gave its column at least,
// since the name is what the user chooses by, and the other columns are reached by scrolling.
namespace FileDialogColumns {

// Call before the dialog is shown, with the dialog's own widgets in use.
void fitToContents(QFileDialog &dialog);

} // namespace FileDialogColumns
