import QtQuick
import QtQuick3D
import Tovaro

// The 3D view of one load space: room, vehicle or pallet model, one box per piece, the centre-of-gravity
// marker; four camera presets fitted to the view, the slow swing, free orbit (drag), pan (right or middle
// drag, or Shift-drag) and zoom (wheel); a click picks the piece under the pointer.
//
// Usage (centre pane):
//     LadeBild { id: quelle; stand: haupt.stand }
//     LadeAnsicht {
//         bild: quelle.bild
//         blick: stand.blick; blickZaehler: stand.blickZaehler; schwenken: stand.schwenken
//         waehle: kiste => stand.gewaehlteKiste = kiste
//     }
// The pallet sheet uses PalettenBild the same way and keeps the picked carton itself.
Item {
    id: ansicht

    // The description (Laderaum3D); its camera preset, counter and swing are ignored in favour of the three
    // properties below, so a camera change never copies the load.
    property laderaum3d bild
    property string blick: "schraeg"
    property int blickZaehler: 0
    property bool schwenken: false
    // The strip at the top, in pixels, that the fitted picture keeps clear of (a toolbar over the view).
    property real obenFrei: 0
    // Called with the index of the clicked piece, or -1 when the click hits none.
    property var waehle: null
    property color hintergrund: Laderaum3DFarben.hintergrund
    // Whether pointer input moves the camera and picks (the off-screen picture has none).
    property bool bedienbar: true
    readonly property alias koordinator: koordinator

    objectName: "laderaum-3d"
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Laderaum in 3D")

    Laderaum3DKoordinator {
        id: koordinator

        blick: ansicht.blick
        blickZaehler: ansicht.blickZaehler
        schwenken: ansicht.schwenken
        bild: ansicht.bild
        groesse: Qt.size(ansicht.width, ansicht.height)
        obenFrei: ansicht.obenFrei
    }

    FrameAnimation {
        running: koordinator.schwenkt
        onTriggered: koordinator.schwenkeWeiter()
    }

    component Kamera: OrthographicCamera {
        position: koordinator.kameraPosition
        rotation: koordinator.kameraDrehung
        horizontalMagnification: koordinator.kameraVergroesserung
        verticalMagnification: koordinator.kameraVergroesserung
        clipNear: koordinator.kameraNah
        clipFar: koordinator.kameraFern
    }

    component Umgebung: SceneEnvironment {
        backgroundMode: ansicht.hintergrund.a < 1 ? SceneEnvironment.Transparent : SceneEnvironment.Color
        clearColor: ansicht.hintergrund
        antialiasingMode: SceneEnvironment.MSAA
        antialiasingQuality: SceneEnvironment.High
    }

    // Unlit lines and the marker. Qt Quick 3D takes an unlit colour as linear light, so the screen colour is
    // converted to it first; lit materials convert their colours themselves.
    // The pieces' material: lit like the rest of the scene by the one light, with each piece's outline drawn
    // on its faces, in shaders cheap enough for thousands of boxes on a software renderer (line primitives
    // for 12 edges per box would cost more than the boxes themselves).
    component Kistenmaterial: CustomMaterial {
        property vector3d leuchten: Qt.vector3d(0, 0, 0)
        property color kantenFarbe: Laderaum3DFarben.kanten
        property vector3d lichtRichtung: licht.forward
        property real umgebung: 0.45
        property real staerke: 0.75

        shadingMode: CustomMaterial.Unshaded
        vertexShader: "qrc:/shader/kiste.vert"
        fragmentShader: "qrc:/shader/kiste.frag"
    }

    component Flach: DefaultMaterial {
        property color farbe

        function linear(w) {
            return w <= 0.04045 ? w / 12.92 : Math.pow((w + 0.055) / 1.055, 2.4)
        }

        lighting: DefaultMaterial.NoLighting
        diffuseColor: Qt.rgba(linear(farbe.r), linear(farbe.g), linear(farbe.b), farbe.a)
    }

    View3D {
        id: szene

        anchors.fill: parent
        camera: kamera
        environment: Umgebung {}

        Kamera {
            id: kamera
        }

        DirectionalLight {
            id: licht

            eulerRotation: Qt.vector3d(-57.3, 40.1, 0)
            brightness: 0.75
            ambientColor: Qt.rgba(0.45, 0.45, 0.45, 1)
        }

        QuaderGeometrie {
            id: quader
        }
        KantenGeometrie {
            id: kanten
        }

        // Floor, walls, obstacles and the vehicle or pallet model.
        Repeater3D {
            model: koordinator.teile

            delegate: Model {
                required property var modelData

                source: modelData.form === "zylinder" ? "#Cylinder" : "#Cube"
                position: modelData.position
                scale: modelData.skalierung
                eulerRotation: modelData.drehung
                materials: DefaultMaterial {
                    diffuseColor: modelData.farbe
                    lighting: modelData.licht === 2 ? DefaultMaterial.NoLighting
                                                    : DefaultMaterial.FragmentLighting
                    specularAmount: modelData.licht === 1 ? 0.6 : 0
                    specularRoughness: 0.3
                    opacity: modelData.deckkraft
                    emissiveFactor: modelData.leuchten
                    cullMode: modelData.beidseitig ? Material.NoCulling : Material.BackFaceCulling
                }
            }
        }

        Model {
            visible: koordinator.gitter.length > 0
            geometry: LinienGeometrie {
                punkte: koordinator.gitter
            }
            materials: Flach {
                farbe: Laderaum3DFarben.gitter
            }
        }

        Model {
            visible: koordinator.raumGroesse.x > 0
            geometry: kanten
            position: koordinator.raumGroesse.times(0.5)
            scale: koordinator.raumGroesse
            materials: Flach {
                farbe: Laderaum3DFarben.kanten
            }
        }

        // The pieces: one table for all, and the glowing ones drawn over them.
        KistenTabelle {
            id: alleKisten
            koordinator: koordinator
        }
        KistenTabelle {
            id: gewaehlteKiste
            koordinator: koordinator
            auswahl: "gewaehlt"
        }
        KistenTabelle {
            id: roteKisten
            koordinator: koordinator
            auswahl: "rot"
        }

        Model {
            visible: alleKisten.anzahl > 0
            geometry: quader
            instancing: alleKisten
            materials: Kistenmaterial {}
        }
        Model {
            visible: roteKisten.anzahl > 0
            geometry: quader
            instancing: roteKisten
            materials: Kistenmaterial {
                leuchten: Qt.vector3d(1.0, 0.23, 0.19)
            }
        }
        Model {
            visible: gewaehlteKiste.anzahl > 0
            geometry: quader
            instancing: gewaehlteKiste
            materials: Kistenmaterial {
                leuchten: Qt.vector3d(0.55, 0.55, 0.55)
            }
        }
    }

    // The centre-of-gravity marker in a view of its own over the scene, with the same camera, so that it is
    // drawn over everything.
    View3D {
        anchors.fill: parent
        visible: koordinator.markeSichtbar
        camera: markenKamera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }

        Kamera {
            id: markenKamera
        }

        Node {
            position: koordinator.markePosition

            Model {
                source: "#Sphere"
                // The built-in sphere has a radius of 50 units: 0.09 m.
                scale: Qt.vector3d(0.0018, 0.0018, 0.0018)
                y: koordinator.markeHoehe
                materials: Flach {
                    farbe: Laderaum3DFarben.marke
                }
            }
            Model {
                objectName: "lot"
                scale: Qt.vector3d(1, koordinator.markeLot, 1)
                geometry: LinienGeometrie {
                    punkte: [Qt.vector3d(0, 0, 0), Qt.vector3d(0, 1, 0)]
                }
                materials: Flach {
                    farbe: Laderaum3DFarben.marke
                }
            }
            Model {
                geometry: LinienGeometrie {
                    punkte: [Qt.vector3d(-0.3, 0.004, 0), Qt.vector3d(0.3, 0.004, 0),
                             Qt.vector3d(0, 0.004, -0.3), Qt.vector3d(0, 0.004, 0.3)]
                }
                materials: Flach {
                    farbe: Laderaum3DFarben.marke
                }
            }
        }
    }

    TapHandler {
        enabled: ansicht.bedienbar
        acceptedButtons: Qt.LeftButton
        onTapped: (punkt) => {
            const kiste = koordinator.klick(punkt.position.x, punkt.position.y)
            if (typeof ansicht.waehle === "function")
                ansicht.waehle(kiste)
        }
    }

    // A drag reports its whole way so far; the camera takes the step since the last report.
    component Ziehen: DragHandler {
        property vector2d bisher

        target: null
        enabled: ansicht.bedienbar
        onActiveChanged: bisher = Qt.vector2d(0, 0)
        function schritt() {
            const d = translation.minus(bisher)
            bisher = translation
            return d
        }
    }

    Ziehen {
        acceptedButtons: Qt.LeftButton
        acceptedModifiers: Qt.NoModifier
        onTranslationChanged: {
            const d = schritt()
            koordinator.drehe(d.x, d.y)
        }
    }
    Ziehen {
        acceptedButtons: Qt.RightButton | Qt.MiddleButton
        onTranslationChanged: {
            const d = schritt()
            koordinator.verschiebe(d.x, d.y)
        }
    }
    Ziehen {
        acceptedButtons: Qt.LeftButton
        acceptedModifiers: Qt.ShiftModifier
        onTranslationChanged: {
            const d = schritt()
            koordinator.verschiebe(d.x, d.y)
        }
    }

    WheelHandler {
        target: null
        enabled: ansicht.bedienbar
        onWheel: (rad) => koordinator.zoome(Math.pow(1.0015, rad.angleDelta.y))
    }
}
