// The table of scene pictures: each file the program's scene table names, with its painter.
#include "scenes.h"

#include <iterator>

namespace soundkit {
namespace {

const Scene kScenes[] = {
    {"\\english fence.jpg", fenceField}, {"\\countrylane.jpg", countryLane},
    {"\\englishsheep.jpg", sheepHill},   {"\\colouredleaves.jpg", autumnLeaves},
    {"\\sunsetwood.jpg", sunsetWood},    {"\\sunset.jpg", seaSunset},
    {"\\sunsetboat.jpg", boatSunset},    {"\\oregonlake.jpg", mountainLake},
    {"\\riverpool.jpg", riverPool},      {"\\autumnstream.jpg", autumnStream},
    {"\\puddle.jpg", puddleRings},       {"\\lightning.jpg", lightningStorm},
    {"\\thunder.gif", thunderSea},       {"\\raindrops.jpg", dropsOnGlass},
    {"\\raindrops2.jpg", dropsOnLeaf},   {"\\firepic.gif", campFire},
};

} // namespace

void addScenes(SceneTable& table) {
    table.insert(table.end(), std::begin(kScenes), std::end(kScenes));
}

} // namespace soundkit
