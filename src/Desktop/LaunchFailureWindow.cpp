#include "Desktop/LaunchFailureWindow.h"

#include <QMessageBox>
#include <QPushButton>

namespace korvane {

void showLaunchFailureWindow(const QString& title, const QString& message, const QString& buttonTitle) {
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::NoButton);
    QPushButton* button = box.addButton(buttonTitle, QMessageBox::AcceptRole);
    box.setDefaultButton(button);
    box.setEscapeButton(button);
    // The path in the message is to be copied, and read out by a screen reader.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

} // namespace korvane
