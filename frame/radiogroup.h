#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A choice group without a caption, framed as a group box: one tab stop (the chosen item, or the
// first while none is chosen), arrow keys that move the choice, itemIndex() -1 while nothing is
// chosen, and clicked() only when the choice changes, by mouse or keyboard.
class TRadioGroup final : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)

public:
    explicit TRadioGroup(QWidget *parent = nullptr);
    ~TRadioGroup() override;

    QStringList items() const { return m_items; }
    void setItems(const QStringList &items);
    int itemIndex() const;
    void setItemIndex(int index);

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int frameTop() const;
    int itemHeight() const;
    void layoutItems();
    void fitItems();
    void updateTabStop();

    QStringList m_items;
    QList<QRadioButton *> m_buttons;
    QButtonGroup *m_group;
    int m_lineHeight = 0; // of the group's own font
    QSize m_laidOut;      // the size the items were last placed for; invalid: not placed
};
