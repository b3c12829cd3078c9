/*
 * Packs the coordinator's boxes into raw instance rows and builds the vertex buffers for lines and
 * the unit cube. A box table follows its coordinator's signals: new boxes or a new glow refill the
 * byte buffer, mark it dirty and then settle how many rows count, while in the full table a change
 * of visibility moves only that number. The renderer fetches the rows through `getInstanceBuffer`.
 * The cube is filled once in its constructor, lines again whenever their points change.
 */
#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DGeometrie.hpp"

#include "TovaroApp/Ansichten/Laderaum3D/Laderaum3DKoordinator.hpp"

#include <array>

namespace TovaroApp {

namespace {

// How far a glowing box stands out over its box on every side, metres: enough to win the depth test,
// too little to see.
constexpr float ueberstand = 0.001f;

} // namespace

KistenTabelle::KistenTabelle(QQuick3DObject* eltern) : QQuick3DInstancing(eltern) {}

// Every connection to the old coordinator is cut before the new one is bound, so the table never
// answers to two. Passing null to a bound table empties it.
void KistenTabelle::setzeKoordinator(Laderaum3DKoordinator* koordinator) {
    if (koordinator == koordinator_)
        return;
    if (koordinator_)
        disconnect(koordinator_, nullptr, this, nullptr);
    koordinator_ = koordinator;
    if (koordinator_) {
        connect(koordinator_, &Laderaum3DKoordinator::kistenGeaendert, this, &KistenTabelle::neuBauen);
        // The full table holds all boxes whatever is shown, so visibility only moves its row
        // limit. A glow table takes its rows from the coordinator's glow queries and is refilled
        // on either signal.
        if (auswahl_ == Auswahl::alle) {
            connect(koordinator_, &Laderaum3DKoordinator::sichtbarGeaendert, this,
                    &KistenTabelle::sichtbarAnpassen);
        } else {
            connect(koordinator_, &Laderaum3DKoordinator::glanzGeaendert, this, &KistenTabelle::neuBauen);
            connect(koordinator_, &Laderaum3DKoordinator::sichtbarGeaendert, this, &KistenTabelle::neuBauen);
        }
    }
    neuBauen();
    emit koordinatorGeaendert();
}

void KistenTabelle::setzeAuswahl(Auswahl auswahl) {
    if (auswahl == auswahl_)
        return;
    auswahl_ = auswahl;
    // The connections depend on the kind of table.
    auto* k = koordinator_.data();
    // `setzeKoordinator` returns early for an unchanged pointer, hence the detour through null.
    // `auswahl_` is already set, so the second call connects and fills for the new kind.
    setzeKoordinator(nullptr);
    setzeKoordinator(k);
    emit auswahlGeaendert();
}

QString KistenTabelle::auswahlText() const {
    switch (auswahl_) {
    case Auswahl::gewaehlt:
        return QStringLiteral("gewaehlt");
    case Auswahl::rot:
        return QStringLiteral("rot");
    case Auswahl::alle:
        break;
    }
    return QStringLiteral("alle");
}

void KistenTabelle::setzeAuswahlText(const QString& text) {
    setzeAuswahl(text == u"gewaehlt" ? Auswahl::gewaehlt : text == u"rot" ? Auswahl::rot : Auswahl::alle);
}

void KistenTabelle::neuBauen() {
    tabelle_.clear();
    zeilen_ = 0;
    if (koordinator_) {
        const auto& kisten = koordinator_->kisten();
        const auto zeile = [&](std::int64_t i, float mehr) {
            const auto& k = kisten[static_cast<std::size_t>(i)];
            // `mehr` is the growth of the whole edge, so twice `ueberstand` gives 1 mm per side:
            // 1.2 m becomes 1.202 m. A box without length in x is left as it is, or a zero size
            // would turn into a visible 2 mm cube.
            const QVector3D groesse = k.groesse.x() > 0 ? k.groesse + QVector3D(mehr, mehr, mehr) : k.groesse;
            // The scale can be the size in metres because the instanced mesh is a unit cube.
            const auto eintrag = calculateTableEntry(k.mitte, groesse, QVector3D(), k.farbe);
            tabelle_.append(reinterpret_cast<const char*>(&eintrag), sizeof(eintrag));
            ++zeilen_;
        };
        switch (auswahl_) {
        case Auswahl::alle:
            tabelle_.reserve(static_cast<qsizetype>(kisten.size() * sizeof(InstanceTableEntry)));
            // Row number and box index must stay the same here; the row limit in
            // `sichtbarAnpassen` relies on it.
            for (std::size_t i = 0; i < kisten.size(); ++i)
                zeile(static_cast<std::int64_t>(i), 0);
            break;
        case Auswahl::gewaehlt:
            if (const auto i = koordinator_->leuchtendeAuswahl())
                zeile(*i, 2 * ueberstand);
            break;
        case Auswahl::rot:
            for (const std::int64_t i : koordinator_->leuchtendRot())
                zeile(i, 2 * ueberstand);
            break;
        }
    }
    // Tells Qt to fetch the buffer again. The count follows last because it reads the new
    // `zeilen_`.
    markDirty();
    sichtbarAnpassen();
}

void KistenTabelle::sichtbarAnpassen() {
    if (auswahl_ == Auswahl::alle && koordinator_) {
        // The placements are in loading order, so the shown ones are the table's first rows.
        const int sichtbar = koordinator_->sichtbareKisten();
        // Limits the drawing without a new buffer: with 40 rows and 12 shown, rows 0 to 11 are
        // drawn.
        setInstanceCountOverride(sichtbar);
        setzeAnzahl(sichtbar);
    } else {
        // -1 lifts the limit. One left over from the full table could otherwise cut off glowing
        // rows.
        setInstanceCountOverride(-1);
        setzeAnzahl(zeilen_);
    }
}

void KistenTabelle::setzeAnzahl(int anzahl) {
    if (anzahl == anzahl_)
        return;
    anzahl_ = anzahl;
    emit anzahlGeaendert();
}

// Reports all rows in the buffer even when fewer are shown, as the override applies the limit
// separately.
QByteArray KistenTabelle::getInstanceBuffer(int* instanceCount) {
    if (instanceCount)
        *instanceCount = zeilen_;
    return tabelle_;
}

// A vertex is a bare position of 12 bytes. There are no indices, so points 0 and 1 form the first
// segment, 2 and 3 the next.
LinienGeometrie::LinienGeometrie(QQuick3DObject* eltern) : QQuick3DGeometry(eltern) {
    setPrimitiveType(PrimitiveType::Lines);
    setStride(3 * sizeof(float));
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
}

// An equal list returns before anything is uploaded or signalled. An empty one clears the vertices
// and leaves bounds of zero size at the origin.
void LinienGeometrie::setzePunkte(const QList<QVector3D>& punkte) {
    if (punkte == punkte_)
        return;
    punkte_ = punkte;
    QByteArray daten;
    daten.reserve(punkte.size() * qsizetype(3 * sizeof(float)));
    QVector3D min, max;
    for (qsizetype i = 0; i < punkte.size(); ++i) {
        const QVector3D& p = punkte[i];
        const std::array<float, 3> xyz{p.x(), p.y(), p.z()};
        daten.append(reinterpret_cast<const char*>(xyz.data()), sizeof(xyz));
        for (int a = 0; a < 3; ++a) {
            // The first point seeds both bounds; starting from zero would pull in the origin, so
            // that x = 2 and x = 5 would span 0 to 5.
            if (i == 0 || p[a] < min[a])
                min[a] = p[a];
            if (i == 0 || p[a] > max[a])
                max[a] = p[a];
        }
    }
    setVertexData(daten);
    setBounds(min, max);
    update();
    emit punkteGeaendert();
}

KantenGeometrie::KantenGeometrie(QQuick3DObject* eltern) : LinienGeometrie(eltern) {
    setzePunkte(kanten());
}

QList<QVector3D> KantenGeometrie::kanten() {
    // The cube's corners: the bottom square, then the top square.
    const std::array<QVector3D, 8> ecken{
        QVector3D(0, 0, 0), QVector3D(1, 0, 0), QVector3D(1, 0, 1), QVector3D(0, 0, 1),
        QVector3D(0, 1, 0), QVector3D(1, 1, 0), QVector3D(1, 1, 1), QVector3D(0, 1, 1),
    };
    // Bottom square, top square, the four verticals.
    const std::array<int, 24> paare{0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4, 0, 4, 1, 5, 2, 6, 3, 7};
    // Corners move from 0..1 to -0.5..0.5 and repeat for each edge they end, giving 24 points.
    QList<QVector3D> punkte;
    for (const int i : paare)
        punkte.append(ecken[static_cast<std::size_t>(i)] - QVector3D(0.5f, 0.5f, 0.5f));
    return punkte;
}

// Makes 24 vertices and 36 indices: a corner is stored once for each of its three faces, since
// each needs its own normal.
QuaderGeometrie::QuaderGeometrie(QQuick3DObject* eltern) : QQuick3DGeometry(eltern) {
    struct Ecke {
        float x, y, z, nx, ny, nz;
    };
    QByteArray ecken, indizes;
    // Per face: its normal and two directions spanning it, so that the corners turn counter-clockwise seen
    // from outside.
    const std::array<std::array<QVector3D, 3>, 6> flaechen{{
        {QVector3D(1, 0, 0), QVector3D(0, 0, -1), QVector3D(0, 1, 0)},
        {QVector3D(-1, 0, 0), QVector3D(0, 0, 1), QVector3D(0, 1, 0)},
        {QVector3D(0, 1, 0), QVector3D(1, 0, 0), QVector3D(0, 0, -1)},
        {QVector3D(0, -1, 0), QVector3D(1, 0, 0), QVector3D(0, 0, 1)},
        {QVector3D(0, 0, 1), QVector3D(1, 0, 0), QVector3D(0, 1, 0)},
        {QVector3D(0, 0, -1), QVector3D(-1, 0, 0), QVector3D(0, 1, 0)},
    }};
    quint16 basis = 0;
    for (const auto& [n, u, v] : flaechen) {
        for (const auto& [a, b] :
             std::array<std::pair<float, float>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}) {
            // For the first face, a = b = -1 gives (0.5, -0.5, 0.5).
            const QVector3D p = (n + u * a + v * b) * 0.5f;
            const Ecke e{p.x(), p.y(), p.z(), n.x(), n.y(), n.z()};
            ecken.append(reinterpret_cast<const char*>(&e), sizeof(e));
        }
        // Two triangles share the diagonal 0 to 2 and keep the turning direction. `basis` shifts
        // them to the face's own corners: the second face gets 4, 5, 6, 4, 6, 7.
        for (const quint16 i : {0, 1, 2, 0, 2, 3}) {
            const quint16 index = basis + i;
            indizes.append(reinterpret_cast<const char*>(&index), sizeof(index));
        }
        basis += 4;
    }
    setPrimitiveType(PrimitiveType::Triangles);
    setStride(sizeof(Ecke));
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    // The normal starts 12 bytes into the 24-byte `Ecke`; offsets and stride must match the
    // struct's field order.
    addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U16Type);
    setVertexData(ecken);
    setIndexData(indizes);
    setBounds(QVector3D(-0.5f, -0.5f, -0.5f), QVector3D(0.5f, 0.5f, 0.5f));
}

} // namespace TovaroApp
