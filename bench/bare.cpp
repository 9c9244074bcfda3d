// The yardstick: a bare Qt Widgets program with one empty window of a page's size.
//   bench-bare        shows the window (the probe reports its first paint)
//   bench-bare flip   two such windows, each with a button that hides its own window and
//                     shows the other, as a page's Forward button does

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace {

void showWindow(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget first;
    first.setObjectName(QStringLiteral("Bare1"));
    first.setGeometry(20, 70, 876, 620);
    std::unique_ptr<QWidget> second;
    if (QApplication::arguments().value(1) == QLatin1String("flip")) {
        second = std::make_unique<QWidget>();
        second->setObjectName(QStringLiteral("Bare2"));
        second->setGeometry(first.geometry());
        for (auto [from, to] : {std::pair{&first, second.get()}, std::pair{second.get(), &first}}) {
            auto *button = new QPushButton(QStringLiteral("Далее"), from);
            button->setObjectName(QStringLiteral("Button2"));
            button->setGeometry(664, 584, 200, 25);
            // Copied by name: clang 14 cannot capture a structured binding.
            QObject::connect(button, &QPushButton::clicked, from, [from = from, to = to] {
                from->hide();
                showWindow(to);
            });
        }
    }
    showWindow(&first);
    return QApplication::exec();
}
