#pragma once
// The painting of every item of every drawn picture; see DrawItem in recipe.h for the
// contract each function keeps.

#include <QPainter>
#include <QSizeF>

namespace assets::art {

// planks.cpp, basket.cpp, wallet.cpp
void drawTopPlank(QPainter& p, QSizeF size);
void drawMiddlePlank(QPainter& p, QSizeF size);
void drawBottomPlank(QPainter& p, QSizeF size);
void drawBasket(QPainter& p, QSizeF size);
void drawWallet(QPainter& p, QSizeF size);

// fir_tree.cpp, fir_spray.cpp, blue_bauble.cpp, bells.cpp
void drawFirTree(QPainter& p, QSizeF size);
void drawFirSpray(QPainter& p, QSizeF size);
void drawBlueBauble(QPainter& p, QSizeF size);
void drawGoldBell(QPainter& p, QSizeF size);
void drawWhiteBell(QPainter& p, QSizeF size);

// gift_bringers.cpp: the three glass gift-bringers.
void drawGiftBringerRedHood(QPainter& p, QSizeF size);
void drawGiftBringerWithFir(QPainter& p, QSizeF size);
void drawGiftBringerWithSack(QPainter& p, QSizeF size);

// toy_soldier.cpp, bride.cpp, groom.cpp: other glass figures.
void drawToySoldier(QPainter& p, QSizeF size);
void drawBride(QPainter& p, QSizeF size);
void drawGroom(QPainter& p, QSizeF size);

// chapel.cpp, church.cpp, house.cpp, cottages.cpp: glass buildings.
void drawChapel(QPainter& p, QSizeF size);
void drawChurch(QPainter& p, QSizeF size);
void drawHouse(QPainter& p, QSizeF size);
void drawSilverCottage(QPainter& p, QSizeF size);
void drawBlueCottage(QPainter& p, QSizeF size);
void drawYellowCottage(QPainter& p, QSizeF size);
void drawRedCottage(QPainter& p, QSizeF size);

}  // namespace assets::art
