package fixtures;

/** What the JNI helper's tests call. */
public final class Probe {
    private static String recorded = "";
    private int total;

    public static void record(boolean flag, int integer, float real, String text) {
        recorded = flag + " " + integer + " " + real + " " + text;
    }

    public static String recorded() {
        return recorded;
    }

    public static boolean not(boolean flag) {
        return !flag;
    }

    public static float half(float number) {
        return number / 2;
    }

    public static String echo(String text) {
        return text;
    }

    public static String unitsOf(String text) {
        StringBuilder units = new StringBuilder();
        for (char unit : text.toCharArray()) {
            units.append(Integer.toHexString(unit)).append(' ');
        }
        return units.toString().strip();
    }

    public static String loneSurrogate() {
        return "a\ud83d";
    }

    public static String nothing() {
        return null;
    }

    public static int fail() {
        throw new IllegalStateException("on purpose");
    }

    public static int threadCount() {
        return Thread.getAllStackTraces().size();
    }

    public static Object create() {
        return new Probe();
    }

    public void add(int number) {
        total += number;
    }

    public int total() {
        return total;
    }
}
