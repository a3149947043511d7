#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace gen {

// Colours and proportions of one tile set.
struct Theme {
    QString name;
    QColor faceLight;
    QColor faceDark;
    QColor edge;
    QColor ink;      // characters, winds
    QColor red;
    QColor green;
    QColor blue;
    QColor stick;    // bamboo green
    QColor stickDark;
    QString serif;   // CJK family for the characters
    int cjkWeight = QFont::Bold;
    double outline = 0.0;  // extra dark outline around symbols, 0 for none
    bool large = false;    // big simplified symbols for poor eyesight
    bool cornerDigits = false;
    bool engravedFrame = false;  // a thin carved frame inside the face edge
    bool rosettes = false;       // circles as solid coins with a light rosette
    double stickWidth = 7.0;
};

Theme classicTheme();
Theme ivoryTheme();
Theme largeTheme();

QImage newImage(int w, int h, QColor fill);

// Fills a path made from text so that the glyphs' ink box is centred on `centre`.
void drawGlyphs(QPainter& p, const QString& text, const QString& family, int weight, double pixelSize,
                QPointF centre, const QColor& colour, double outlineWidth = 0.0,
                const QColor& outlineColour = Qt::black);

// The same, scaled so that the ink box fits `box`, keeping its proportions.
void drawGlyphsFitted(QPainter& p, const QString& text, const QString& family, int weight, QRectF box,
                      const QColor& colour);

QColor mix(const QColor& a, const QColor& b, double t);

}  // namespace gen
