#pragma once

#include <QDialog>
#include <QDrag>

namespace velistra {

/// Deletes a window or a dialog once Qt has finished handling its closing.
inline void deleteClosedWindow(QWidget& window) {
    // A drag, which is a child of the widget that began it, runs an event loop of its own. Unless that
    // loop ends first, the window is deleted inside it and Qt returns into a widget that is gone.
    if (window.findChild<QDrag*>() != nullptr) {
        QDrag::cancel();
    }
    window.deleteLater();
}

/// Shows a dialog that has a parent, and returns. The dialog deletes itself when it is dismissed.
inline void showModal(QDialog& dialog, Qt::WindowModality modality) {
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&dialog] {
        // Left to itself, the window manager passes over a parent that has no task-bar button.
        dialog.parentWidget()->activateWindow();
        deleteClosedWindow(dialog);
    });
    dialog.setWindowModality(modality);
    dialog.show();
}

} // namespace velistra
