#pragma once
// The painting of every item of every drawn picture; see DrawItem in recipe.h for the
// contract each function keeps.

#include <QPainter>
#include <QSizeF>

namespace assets::art {

// Shelves, basket and wallet.
void drawTopPlank(QPainter& p, QSizeF size);
void drawMiddlePlank(QPainter& p, QSizeF size);
void drawBottomPlank(QPainter& p, QSizeF size);
void drawBasket(QPainter& p, QSizeF size);
void drawWallet(QPainter& p, QSizeF size);

// Fir tree, the fir-and-holly spray, the blue bauble and the two bells.
void drawFirTree(QPainter& p, QSizeF size);
void drawFirSpray(QPainter& p, QSizeF size);
void drawBlueBauble(QPainter& p, QSizeF size);
void drawGoldBell(QPainter& p, QSizeF size);
void drawWhiteBell(QPainter& p, QSizeF size);

// The three glass gift-bringers.
void drawGiftBringerRedHood(QPainter& p, QSizeF size);
void drawGiftBringerWithFir(QPainter& p, QSizeF size);
void drawGiftBringerWithSack(QPainter& p, QSizeF size);

// Other glass figures.
void drawToySoldier(QPainter& p, QSizeF size);
void drawBride(QPainter& p, QSizeF size);
void drawGroom(QPainter& p, QSizeF size);

// Glass buildings.
void drawChapel(QPainter& p, QSizeF size);
void drawChurch(QPainter& p, QSizeF size);
void drawHouse(QPainter& p, QSizeF size);
void drawSilverCottage(QPainter& p, QSizeF size);
void drawBlueCottage(QPainter& p, QSizeF size);
void drawYellowCottage(QPainter& p, QSizeF size);
void drawRedCottage(QPainter& p, QSizeF size);

}  // namespace assets::art
