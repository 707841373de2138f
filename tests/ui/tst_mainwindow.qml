import QtQuick
import QtTest
import QtQuick.Controls

// The real main window document, opened as the program opens it.
TestCase {
    id: testCase

    name: "MainWindow"
    when: windowShown

    property var window: null

    function part(name) {
        const found = findChild(window.contentItem, name)
        verify(found, "no item named " + name)
        return found
    }

    function init() {
        device.reset()
        const component = Qt.createComponent("qrc:/VunoConf/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = component.createObject(null, { device: device })
        verify(window)
        tryVerify(() => window.visible)
    }

    function cleanup() {
        window.destroy()
        window = null
    }

    function test_opensAtItsSizeWithItsTitle() {
        compare(window.width, 375)
        compare(window.height, 707)
        compare(window.title, "Drav Vuno X")
        verify(window.visible)
        // The settings are built once a device is loaded.
        device.update({ connected: true, loadDone: true })
        compare(String(part("speedHLabel").color), "#5c5c5c")
    }

    function test_configurationPageIsTheOnlyPageFromTheStart() {
        const page = part("pageConfig")
        const stack = part("stackView")
        compare(stack.depth, 1)
        compare(stack.currentItem, page)
        // The initial item is shown at once, not faded in.
        compare(page.opacity, 1)
        compare(stack.busy, false)
        compare(page.width, 375)
        compare(page.height, 707)
    }

    // No page is pushed in normal use; should one ever be, pages fade in
    // and out over 200 ms.
    function test_pagesFadeWhenPushedAndPopped() {
        const stack = part("stackView")
        const page = part("pageConfig")
        const other = Qt.createQmlObject("import QtQuick; Item {}", testCase)

        let started = Date.now()
        stack.push(other)
        verify(stack.busy)
        tryVerify(() => other.opacity > 0 && other.opacity < 1, 1000, "the new page fades in")
        tryCompare(stack, "busy", false, 2000)
        let took = Date.now() - started
        verify(took >= 150 && took < 1000, "push took " + took + " ms")
        compare(other.opacity, 1)

        started = Date.now()
        stack.pop()
        verify(stack.busy)
        tryVerify(() => other.opacity > 0 && other.opacity < 1, 1000, "the top page fades out")
        tryCompare(stack, "busy", false, 2000)
        took = Date.now() - started
        verify(took >= 150 && took < 1000, "pop took " + took + " ms")
        compare(page.opacity, 1)
        compare(stack.currentItem, page)
    }

    function test_pageFollowsTheWindowSize() {
        const page = part("pageConfig")
        window.width = 600
        window.height = 900
        tryCompare(page, "width", 600)
        tryCompare(page, "height", 900)
    }

    // Window heights around the point where the settings just fit between
    // the 60 px top margin and the picture's band, given as that height plus
    // an offset.
    function fittingHeight(column, flick) {
        // The band grows with the window, so the height is searched for.
        const page = part("pageConfig")
        let height = Math.ceil(column.implicitHeight) + 60 + 50
        do {
            window.height = ++height
            tryCompare(page, "height", height)
        } while (flick.height < column.implicitHeight)
        return height
    }

    function test_scrollRule_data() {
        return [
            { tag: "much lower", offset: -200, scrolls: true, tryDrag: true },
            { tag: "one pixel short", offset: -1, scrolls: true, tryDrag: false },
            { tag: "just fits", offset: 0, scrolls: false, tryDrag: true },
            { tag: "much taller", offset: 600, scrolls: false, tryDrag: true },
        ]
    }

    function test_scrollRule(data) {
        device.update({ connected: true, loadDone: true })
        const flick = part("contentFlickable")
        const bar = part("scrollBar")
        const column = part("settingsColumn")
        // The column measures its newly shown rows when it is next polished.
        waitForItemPolished(column)
        compare(flick.contentHeight, column.implicitHeight)
        window.height = fittingHeight(column, flick) + data.offset
        tryCompare(part("pageConfig"), "height", window.height)
        compare(flick.interactive, data.scrolls)
        compare(bar.policy, data.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded)

        if (!data.tryDrag)
            return
        // In the side margin, where no control lies: a drag that starts on a
        // slider's pointer area belongs to the slider, wherever the rows fall.
        mouseDrag(flick, 10, flick.height - 20, 0, -flick.height / 2)
        if (data.scrolls)
            tryVerify(() => flick.contentY > 0, 2000, "dragging up scrolls the settings")
        else
            compare(flick.contentY, 0)
    }

    // At the opening height the rule holds too, whichever way the style's
    // item heights make the settings come out.
    function test_scrollRuleAtTheOpeningHeight() {
        device.update({ connected: true, loadDone: true })
        const column = part("settingsColumn")
        waitForItemPolished(column)
        const flick = part("contentFlickable")
        compare(flick.interactive, column.implicitHeight > flick.height)
    }

    function test_backgroundCoversThePage_data() {
        return [
            { tag: "default window", width: 375, height: 707 },
            { tag: "wide window", width: 780, height: 707 },
        ]
    }

    function test_backgroundCoversThePage(data) {
        window.width = data.width
        window.height = data.height
        const page = part("pageConfig")
        const image = part("backgroundImage")
        // The page's own picture, the twice-size one on a dense screen.
        const density = window.contentItem.Screen.devicePixelRatio
        compare(image.source.toString().endsWith(density > 1 ? "/bg@2x" : "/bg"), true)
        tryCompare(image, "status", Image.Ready)
        compare(image.fillMode, Image.PreserveAspectCrop)
        // Scaled uniformly to cover the window; the overflow is cropped.
        const covers = () => {
            const scale = Math.max(data.width / image.implicitWidth, data.height / image.implicitHeight)
            return Math.abs(image.paintedWidth - image.implicitWidth * scale) < 1
                && Math.abs(image.paintedHeight - image.implicitHeight * scale) < 1
        }
        tryVerify(covers, 1000, "painted " + image.paintedWidth + " x " + image.paintedHeight
                  + " from " + image.implicitWidth + " x " + image.implicitHeight)
        verify(image.paintedWidth >= data.width - 1 && image.paintedHeight >= data.height - 1)
        // At the pixel size its screen shows for a 375 x 667 page.
        compare(image.sourceSize.width, 375 * density)
        compare(image.sourceSize.height, 667 * density)
    }
}
