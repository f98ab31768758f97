#pragma once

#include "platform/widgets/picture.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QRgb>

namespace platform {

// A push button in the graphical style: its whole face is painted in exactly the colour last
// set, with a 3-D bevel, its picture at natural size and its text, both centred (the picture
// above the text when it has both). Pressed, the bevel sinks and the content moves down-right
// by a pixel; with the focus, a dotted frame marks it. Enter and Space press it.
class GraphicalButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit GraphicalButton(QWidget* parent = nullptr);

    // The face colour, 0xRRGGBB, read back exactly as it was set. Until it is first set, the
    // palette's button colour.
    void setFaceColour(QRgb colour);
    QRgb faceColour() const { return face_; }

    // The picture, drawn at its natural size at the screen's own density.
    void setPicture(const Picture& picture);
    const Picture& picture() const { return picture_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRgb face_;
    Picture picture_;
    QPixmap drawn_;      // the picture at the density it was last drawn at
    qreal drawnFor_ = 0; // that density
};

} // namespace platform
