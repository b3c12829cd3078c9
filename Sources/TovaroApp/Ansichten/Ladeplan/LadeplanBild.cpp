/*
 * Supplies the load plan's pictures by handing each load, set up as a 3D scene, to an off-screen
 * renderer.
 */
#include "TovaroApp/Ansichten/Ladeplan/LadeplanBild.hpp"

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DAufnahme.hpp"

namespace TovaroApp::Ladeplan {

namespace {

class Aufnahmen final : public Bildquelle {
  public:
    bool bereit() const { return aufnahme_.bereit(); }

    std::optional<QImage> bild(const Arbeitsstand& stand, const TovaroKern::Ladung& ladung,
                               const TovaroKern::Fahrzeug& fahrzeug, QSize groesse) override {
        return aufnahme_.aufnehmen(Laderaum3D::fuerLadeplan(stand, ladung, fahrzeug), groesse);
    }

  private:
    // Held as a member, so successive pictures share one renderer, which ends with the source.
    Laderaum3DAufnahme aufnahme_;
};

} // namespace

std::unique_ptr<Bildquelle> bildquelle() {
    // Kept as the concrete type until the check, because Bildquelle has no bereit.
    auto quelle = std::make_unique<Aufnahmen>();
    if (!quelle->bereit())
        return nullptr;
    return quelle;
}

} // namespace TovaroApp::Ladeplan
