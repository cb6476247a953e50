// Our own modal dialogs run through the ui hook, so tests can script them.
#pragma once

class QDialog;

// Runs the dialog modally and returns as the framework's DoModal did: IDOK
// when accepted, IDCANCEL when rejected or closed, any other code given to
// QDialog::done as it is.
int RunModalDialog(QDialog& dialog);
